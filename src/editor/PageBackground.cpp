/*
 * Paints a container's background from its layout: a fill over the whole area, each panel
 * rectangle with its edge drawn inside it, then each label in the font and colour of its style.
 * PageBackground keeps a copy of the layout, names itself after it and repaints through
 * PaintContainerBackground. LabelRect measures with the same font that LabelFont gives the
 * painter, so each label is drawn at the position and width that were computed for it.
 */
#include "editor/PageBackground.h"

#include "common/LayoutText.h"
#include "controls/SkinImages.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace vt {
namespace {

const QColor kPageFill(30, 32, 36);
const QColor kPanelFill(40, 43, 48);
const QColor kPanelEdge(62, 66, 74);

// Unit and Scale share one grey; the return after the switch is reached only for a value outside
// the four styles.
QColor LabelColour(LabelStyle style)
{
    switch (style) {
    case LabelStyle::Title: return QColor(125, 180, 255);
    case LabelStyle::Label: return QColor(214, 217, 222);
    case LabelStyle::Unit:
    case LabelStyle::Scale: return QColor(143, 149, 158);
    }
    return Qt::white;
}

} // namespace

// Every style gets the same 12-pixel size, and only Title differs, by being bold. The sans family
// is looked up once, on the first call.
QFont LabelFont(LabelStyle style)
{
    // The desktop's sans face for Latin text; the skin face covers CJK characters.
    static const QString sans = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    QFont font;
    font.setFamilies({sans, SkinFontFamily()});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(style == LabelStyle::Title);
    return font;
}

// The width is the measured advance of the laid-out text, not the label's w. For example, x 10, w
// 100 and text 40 wide give left 10 + 30 = 40 when centred, or 70 when right-aligned; integer
// division drops the half pixel of an odd difference.
QRect LabelRect(const LayoutLabel& label)
{
    const QFontMetrics metrics(LabelFont(label.style));
    const int width = metrics.horizontalAdvance(LayoutText(label.text));
    int left = label.x;
    if (label.align & Qt::AlignHCenter)
        left += (label.width - width) / 2;
    else if (label.align & Qt::AlignRight)
        left += label.width - width;
    return QRect(left, label.y, width, metrics.height());
}

void PaintContainerBackground(QPainter& painter, const ContainerLayout& container, const QRect& area)
{
    painter.save();
    // With antialiasing off, the panel edges fall on whole pixels; save and restore hand the
    // caller's hints, pen, brush and font back unchanged.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, kPageFill);
    painter.setPen(kPanelEdge);
    painter.setBrush(kPanelFill);
    for (const QRect& panel : container.panels)
        painter.drawRect(panel.adjusted(0, 0, -1, -1));  // the edge stays inside the panel
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const LayoutLabel& label : container.labels) {
        painter.setFont(LabelFont(label.style));
        painter.setPen(LabelColour(label.style));
        // TextDontClip lets a glyph that overhangs the measured rectangle still be drawn.
        painter.drawText(LabelRect(label), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, LayoutText(label.text));
    }
    painter.restore();
}

PageBackground::PageBackground(QWidget* parent)
    : QWidget(parent)
{
    // The whole rect() is filled before anything else is drawn, so Qt is told it need not erase
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageBackground::setContainerLayout(const ContainerLayout& layout)
{
    layout_ = layout;
    setObjectName(layout.name);
    setAccessibleName(LayoutText(layout.AccessibleName));
    // Schedules a repaint with the new layout; nothing is drawn until then.
    update();
}

void PageBackground::paintEvent(QPaintEvent* e)
{
    QPainter painter(this);
    Q_UNUSED(e);
    PaintContainerBackground(painter, layout_, rect());
}

} // namespace vt
