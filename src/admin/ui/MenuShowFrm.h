#pragma once

#include "admin/MenuFlags.h"

#include <QDialog>

#include <array>
#include <memory>

class QListWidget;
class QPushButton;

namespace Ui {
class MenuShowFrm;
}

namespace vt {

// "设置单项菜单的显示与隐藏": page by page, the user ticks which items of the catalogue
// are shown. Switching pages and "保存设置" save the page left into MenuFlags and apply
// them to the hidden flags of the addresses; closing the window otherwise drops the ticks
// of the page on screen.
class MenuShowFrm : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;

    MenuShowFrm(const NameCatalogue& catalogue, MenuFlags& menuFlags, HiddenFlagTable& hidden,
                QWidget* parent = nullptr);
    ~MenuShowFrm() override;

    // Page button k: saves the page shown, then shows page k.
    void Command4_Click(int k);
    // "都选上" / "都不选": ticks or clears every entry of the list (nothing is saved yet).
    void Command1_Click();
    void Command2_Click();
    // "保存设置": saves the page shown and closes the window.
    void Command3_Click();

    int currentPage() const { return page_; }
    // True once the settings were saved with "保存设置".
    bool ok() const { return ok_; }

    QPushButton* pageButton(int k) const { return Command4_.at(static_cast<std::size_t>(k)); }
    QListWidget* list() const;
    QPushButton* tickAllButton() const;
    QPushButton* clearAllButton() const;
    QPushButton* saveButton() const;

signals:
    // MenuFlags were saved and applied to the hidden flags: the controls and the graph
    // show them at their next redraw.
    void flagsApplied();

private:
    void FillList(int page);
    void SaveCurrentPage();
    void MarkPageButton(int k);
    void setAllTicks(bool ticked);

    std::unique_ptr<Ui::MenuShowFrm> ui_;
    const NameCatalogue& catalogue_;
    MenuFlags& menuFlags_;
    HiddenFlagTable& hidden_;
    std::array<QPushButton*, kPageCount> Command4_{};
    int page_ = 0;
    bool ok_ = false;
};

} // namespace vt
