#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

namespace vt {

// The plain list a drop-down list shows when dropped ("List1"): a borderless tool
// window owned by its control, floating above the windows, never taking the focus.
// The highlight follows the pointer; a click reports the highlighted row.
class ComboDropList : public QWidget {
    Q_OBJECT
public:
    // Rows are 12 px: 20 twips per point of the list's 9 pt font at 96 dpi.
    static constexpr int kRowHeight = 12;

    explicit ComboDropList(QWidget* owner);

    void setEntries(const QStringList& entries);
    const QStringList& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }
    // Height of the list for its entries: item height x (entries + 1) - 1.
    int listHeight() const { return kRowHeight * (count() + 1) - 1; }
    int highlighted() const { return highlighted_; }
    void setHighlighted(int row);
    // Asked at every hover and click: the owner takes no input while locked or disabled.
    void setAcceptsInput(std::function<bool()> acceptsInput) { acceptsInput_ = std::move(acceptsInput); }

signals:
    void rowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int rowAt(qreal y) const;
    bool inert() const { return acceptsInput_ && !acceptsInput_(); }

    QStringList entries_;
    int highlighted_ = -1;
    std::function<bool()> acceptsInput_;
    bool pressed_ = false;
};

} // namespace vt
