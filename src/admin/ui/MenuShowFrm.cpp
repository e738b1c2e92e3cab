/*
 * Edits the menu visibility flags one catalogue group per page. FillList turns the flags of the
 * shown group into ticks. SaveCurrentPage turns the ticks back into flags, applies all flags to
 * the hidden table and emits flagsApplied. page_ names the group on screen and must still hold the
 * page being left when it is saved, which fixes the order of steps in Command4_Click.
 */
#include "admin/ui/MenuShowFrm.h"

#include "admin/ui/MenuShowIcon.h"

#include "ui_MenuShowFrm.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

namespace vt {

namespace {

// The page button of the page on screen: bold on pink.
const QString kMarkedStyle = QStringLiteral("QPushButton { font-weight: bold; background-color: rgb(255, 192, 255); "
                                            "border: 1px solid rgb(160, 120, 160); border-radius: 2px; }");

} // namespace

MenuShowFrm::MenuShowFrm(const NameCatalogue& catalogue, MenuFlags& menuFlags, HiddenFlagTable& hidden,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
    , ui_(std::make_unique<Ui::MenuShowFrm>())
    , catalogue_(catalogue)
    , menuFlags_(menuFlags)
    , hidden_(hidden)
{
    ui_->setupUi(this);
    // The window keeps the size of its designed layout and cannot be resized.
    setFixedSize(size());
    setWindowIcon(MenuShowIcon());
    ui_->List1->setAccessibleDescription(ui_->Label1->text());
    ui_->Line1->setAccessibleName(QCoreApplication::translate("MenuShowFrm", "分隔线"));
    const std::array<QPushButton*, kPageCount> buttons = {ui_->Command4_0, ui_->Command4_1, ui_->Command4_2,
                                                          ui_->Command4_3, ui_->Command4_4, ui_->Command4_5,
                                                          ui_->Command4_6, ui_->Command4_7, ui_->Command4_8,
                                                          ui_->Command4_9};
    Command4_ = buttons;
    for (int k = 0; k < kPageCount; ++k) {
        QPushButton* b = Command4_[static_cast<std::size_t>(k)];
        // Checked = the page on screen, so that assistive tools tell which page is shown.
        b->setCheckable(true);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, k] { Command4_Click(k); });
    }
    for (QPushButton* b : {ui_->Command1, ui_->Command2, ui_->Command3})
        b->setAutoDefault(false);
    connect(ui_->Command1, &QPushButton::clicked, this, &MenuShowFrm::Command1_Click);
    connect(ui_->Command2, &QPushButton::clicked, this, &MenuShowFrm::Command2_Click);
    connect(ui_->Command3, &QPushButton::clicked, this, &MenuShowFrm::Command3_Click);

    // Opening: nothing saved yet, page 0.
    ok_ = false;
    page_ = 0;
    FillList(0);
    MarkPageButton(0);
}

MenuShowFrm::~MenuShowFrm() = default;

QListWidget* MenuShowFrm::list() const { return ui_->List1; }
QPushButton* MenuShowFrm::tickAllButton() const { return ui_->Command1; }
QPushButton* MenuShowFrm::clearAllButton() const { return ui_->Command2; }
QPushButton* MenuShowFrm::saveButton() const { return ui_->Command3; }

void MenuShowFrm::FillList(int page)
{
    QListWidget* list = ui_->List1;
    list->clear();
    const auto g = static_cast<std::size_t>(page);
    const QList<CatalogueEntry>& entries = catalogue_.groups[g];
    const int count = catalogue_.CatalogueCount[g];
    // The list holds at most the group's catalogue count and at most kMenuEntryCount items, so
    // list row j is entry j of the group.
    for (int j = 0; j < count && j < kMenuEntryCount; ++j) {
        // The catalogue keeps the system's own names (scripts/layout-texts lists them).
        auto* item = new QListWidgetItem(
            QCoreApplication::translate("NameCatalogue", entries.at(j).name.toUtf8().constData()), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A flag of 0 means shown and is drawn ticked; any other value is unticked. For example,
        // menuFlags_[5][3] == 0 ticks row 5 on page 3.
        item->setCheckState(menuFlags_[static_cast<std::size_t>(j)][g] == 0 ? Qt::Checked : Qt::Unchecked);
    }
    // Selects the first row so keyboard focus starts on an item; an empty group leaves no current
    // row.
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void MenuShowFrm::SaveCurrentPage()
{
    const QListWidget* list = ui_->List1;
    const auto g = static_cast<std::size_t>(page_);
    for (int j = 0; j < list->count() && j < kMenuEntryCount; ++j)
        menuFlags_[static_cast<std::size_t>(j)][g] = list->item(j)->checkState() == Qt::Checked ? 0 : 1;
    ApplyMenuFlags(catalogue_, menuFlags_, hidden_);
    emit flagsApplied();
}

void MenuShowFrm::MarkPageButton(int k)
{
    for (int i = 0; i < kPageCount; ++i) {
        QPushButton* b = Command4_[static_cast<std::size_t>(i)];
        b->setChecked(i == k);
        b->setStyleSheet(i == k ? kMarkedStyle : QString());
    }
}

void MenuShowFrm::Command4_Click(int k)
{
    // Out-of-range indexes are ignored. Clicking the page already shown still saves it and
    // rebuilds the list from the saved flags.
    if (k < 0 || k >= kPageCount)
        return;
    MarkPageButton(k);
    // Saves before page_ changes, since SaveCurrentPage writes into group page_.
    SaveCurrentPage();
    page_ = k;
    FillList(k);
}

void MenuShowFrm::setAllTicks(bool ticked)
{
    QListWidget* list = ui_->List1;
    // Only changes the ticks on screen; they reach the flags when the page is saved.
    for (int j = 0; j < list->count(); ++j)
        list->item(j)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void MenuShowFrm::Command1_Click()
{
    setAllTicks(true);
}

void MenuShowFrm::Command2_Click()
{
    setAllTicks(false);
}

void MenuShowFrm::Command3_Click()
{
    // ok_ is set after the save, so ok() is true only for a window closed through this button.
    SaveCurrentPage();
    ok_ = true;
    close();
}

} // namespace vt
