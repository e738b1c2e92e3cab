// Draws every container of the main window's layout, its artwork and a placeholder for
// each control (outline, track, value box, name), so the layout can be checked by eye:
//   layout_preview OUTPUT_FOLDER  ->  layout-page0.png .. layout-page7.png, layout-strips.png,
//                                     layout-window.png
// Controls parked below a page's visible area are drawn in a grey band under it.

#include "controls/SkinImages.h"
#include "editor/MainWindowGeometry.h"
#include "editor/PageBackground.h"
#include "editor/WindowLayout.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

using namespace vt;

namespace {

// Every image is twice the layout's size and carries device pixel ratio 2, so all painting uses
// layout coordinates.
constexpr qreal kScale = 2.0;  // small names stay readable

// Lists are orange, option buttons purple and buttons green; any other kind, sliders included, is
// blue.
QColor KindColour(const ControlSpec& c)
{
    if (c.kind == ControlKind::List)
        return QColor(255, 179, 71);
    if (c.kind == ControlKind::Option)
        return QColor(214, 143, 255);
    if (c.kind == ControlKind::Button)
        return QColor(126, 217, 87);
    return QColor(77, 163, 255);
}

// The end points of a slider's track line, in the control's own coordinates.
struct Track {
    QPointF from, to;
};

// The parts of a slider that decide where labels may go: track and value box.
void DrawSliderParts(QPainter& p, const ControlSpec& c, const QColor& colour)
{
    const QColor box(10, 10, 12);
    p.setPen(QPen(colour, 1.5));
    // Type 1 is drawn as a vertical strip whose track grows with EQNormalStyle. For example, s = 2
    // gives length 95 + 54 = 149, from y 18 to 167, and the rows of boxes below shift down with s
    // in the same way.
    if (c.ScrollBarType == 1) {
        const int s = c.EQNormalStyle;
        const int length = 95 + 27 * s;
        p.drawLine(QPointF(28, 18), QPointF(28, 18 + length));
        for (int y : {60, 78, 96})
            p.drawRect(QRectF(0.5, y + 0.5, 11, 11));
        for (int row : {125 + 33 * s, 138 + 36 * s, 151 + 39 * s})
            p.fillRect(QRectF(6, row, 32, 12), box);
        p.drawRect(QRectF(17.5, 166 + 42 * s + 0.5, 10, 10));
        return;
    }
    QRectF valueBox;
    Track track;
    // Types 6, 7 and 3 choose their geometry by type alone; all other types choose by HScrollSize,
    // with any value except 0, 1 and 3 taking the default.
    if (c.ScrollBarType == 6) {
        track = {{8, 15}, {148, 15}};
        valueBox = {157, 7, 22, 14};
    } else if (c.ScrollBarType == 7 || c.ScrollBarType == 3) {
        track = {{7, 13}, {129, 13}};
        valueBox = {135, 5, 31, 13};
    } else {
        switch (c.HScrollSize) {
        case 0: track = {{12, 26}, {134, 26}}; valueBox = {66, 0, 35, 13}; break;
        case 1: track = {{12, 26}, {134, 26}}; valueBox = {37, 0, 35, 13}; break;
        case 3: track = {{7, 13}, {129, 13}}; valueBox = {150, 4, 30, 13}; break;
        default: track = {{7, 13}, {129, 13}}; valueBox = {138, 4, 31, 13}; break;
        }
    }
    p.drawLine(track.from, track.to);
    p.fillRect(valueBox, box);
    // This small extra rectangle is drawn only for type 2 with HScrollSize 3.
    if (c.ScrollBarType == 2 && c.HScrollSize == 3)
        p.drawRect(QRectF(140.5, 5.5, 7, 10));
}

void DrawControl(QPainter& p, const SkinImages& skin, const ControlSpec& c, const QRect& r)
{
    const QColor colour = KindColour(c);
    // The painter is moved to the control's top-left corner, so every part is drawn in control
    // coordinates; the restore at the end keeps the move from reaching the next control.
    p.save();
    p.translate(r.topLeft());
    // Only the first id of the comma-separated image list is used.
    const int firstImage = SkinIdFromText(c.PNGIndexStr.section(QLatin1Char(','), 0, 0));
    const bool isButton = c.kind == ControlKind::Button || c.kind == ControlKind::Option;
    // A button or option whose first image is loaded shows that image scaled to its rectangle; one
    // with no image gets only the outline and name drawn below.
    if (isButton && !skin.image(firstImage).isNull()) {
        p.drawImage(QRect(0, 0, r.width(), r.height()), skin.image(firstImage));
    } else if (c.kind == ControlKind::Slider) {
        DrawSliderParts(p, c, colour);
    } else if (c.kind == ControlKind::List) {
        p.fillRect(QRect(2, 2, r.width() - 4, r.height() - 4), QColor(10, 10, 12));
        const qreal ax = r.width() - 13;
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({{ax, 7}, {ax + 8, 7}, {ax + 4, 13}}));
    }
    QPen outline(colour, 1);
    // Controls whose TVisible is false get a dashed outline instead of a solid one.
    if (!c.TVisible)
        outline.setStyle(Qt::DashLine);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.25, 0.25, r.width() - 0.5, r.height() - 0.5));
    QFont small = p.font();
    small.setPixelSize(6);
    p.setFont(small);
    p.setPen(colour.lighter(130));
    // Names with an index are cut to eight characters before the index is added. For example,
    // "MyScrollBar" with index 3 and address 0 is labelled "MyScroll 3 @0".
    const QString name = c.index >= 0 ? QStringLiteral("%1 %2").arg(c.name.left(8)).arg(c.index) : c.name;
    // Vertical sliders get a text box 10 pixels high instead of 8, drawn against the bottom edge.
    const QRectF textBox = c.ScrollBarType == 1 && c.kind == ControlKind::Slider ? QRectF(1, r.height() - 10, r.width(), 9)
                                                                                 : QRectF(1, r.height() - 8, r.width(), 8);
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip,
               c.Addr >= 0 ? QStringLiteral("%1 @%2").arg(name).arg(c.Addr) : name);
    p.restore();
}

QImage RenderContainer(const ContainerLayout& k, const SkinImages& skin, int width, int effectView)
{
    // The image grows to the lowest placed control plus 3. For example, a page 400 high with a
    // control ending at 450 gives an image 453 high, or 906 device pixels.
    int bottom = k.size.height();
    for (const ControlSpec& c : k.controls)
        bottom = std::max(bottom, c.placedRect(width).bottom() + 3);
    QImage image(QSize(width, bottom) * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(QColor(70, 70, 70));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintContainerBackground(p, k, QRect(0, 0, width, k.size.height()));
    for (const ControlSpec& c : k.controls) {
        // A control with a negative effectView is drawn in every view; any other is drawn only in
        // the view it names.
        if (c.effectView >= 0 && c.effectView != effectView)
            continue;
        DrawControl(p, skin, c, c.placedRect(width));
    }
    return image;
}

// On success the path is printed to stdout and true is returned; a failed write is reported on
// stderr and returns false.
bool Save(const QImage& image, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage; every other failure below returns 1.
    if (argc != 2) {
        QTextStream(stderr) << "usage: layout_preview OUTPUT_FOLDER\n";
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the output folder, with any missing parents.
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << argv[1] << "\n";
        return 1;
    }
    WindowLayout layout;
    QString error;
    if (!ReadWindowLayout(WindowLayoutFolder(QStringLiteral("frmEQ")), &layout, &error)) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    BindTags(layout);
    SkinImages skin;
    skin.LoadSkinImages();

    bool ok = true;
    for (int n = 0; n < kPageCount; ++n) {
        const ContainerLayout* page = layout.page(n);
        // A page the layout lacks is skipped without failing the run.
        if (!page)
            continue;
        // Failures are combined into ok, so one unwritable image still lets the rest be written
        // but makes the run exit with 1.
        ok &= Save(RenderContainer(*page, skin, page->size.width(), 0), dir, QStringLiteral("layout-page%1.png").arg(n));
        // Page 3 is drawn once more for views 1 and 2, so the controls limited to those views
        // appear too.
        if (n == 3)
            for (int view : {1, 2})
                ok &= Save(RenderContainer(*page, skin, page->size.width(), view), dir,
                           QStringLiteral("layout-page3-view%1.png").arg(view));
    }

    // The strips at the smallest window, stacked.
    const ContainerLayout* top = layout.container(QStringLiteral("Picture2"));
    const ContainerLayout* tool = layout.container(QStringLiteral("Picture4"));
    if (top && tool) {
        const QImage a = RenderContainer(*top, skin, top->size.width(), 0);
        const QImage b = RenderContainer(*tool, skin, tool->size.width(), 0);
        // These are sizes in layout units, the device pixels divided by the ratio, so the stacked
        // canvas is sized in the same units it is painted in.
        const QSize sa = a.deviceIndependentSize().toSize();
        const QSize sb = b.deviceIndependentSize().toSize();
        // The canvas is as wide as the wider strip and leaves an 8-unit gap between the two
        // strips.
        QImage both(QSize(std::max(sa.width(), sb.width()), sa.height() + sb.height() + 8) * kScale,
                    QImage::Format_ARGB32_Premultiplied);
        both.setDevicePixelRatio(kScale);
        both.fill(QColor(70, 70, 70));
        QPainter p(&both);
        p.drawImage(0, 0, a);
        p.drawImage(0, sa.height() + 8, b);
        p.end();
        ok &= Save(both, dir, QStringLiteral("layout-strips.png"));
    }

    // The smallest main window with page 0: strips, page, graph area and window buttons.
    const ContainerLayout* window = layout.container(QStringLiteral("frmEQ"));
    if (window && top && tool && layout.page(0)) {
        const QSize size = window->size;
        QImage image(size * kScale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kScale);
        image.fill(QColor(50, 50, 50));
        QPainter p(&image);
        // The graph starts two units below the page's bottom edge.
        const int graphTop = kPageTop + kPageHeight + 2;
        const MainWindowLayout l = LayoutForClientSize(size, graphTop, tool->size.height());
        // Each part is rendered at the target width and only the target's size is copied, in
        // device pixels, so a band of parked controls below a container is cut off.
        auto place = [&](const ContainerLayout& k, const QRect& at) {
            QImage part = RenderContainer(k, skin, at.width(), 0);
            p.drawImage(at.topLeft(), part, QRect(QPoint(0, 0), at.size() * kScale));
        };
        // The top strip fills the height above the page, less one unit.
        place(*top, QRect(0, 0, l.picture2Width, kPageTop - 1));
        place(*layout.page(0), QRect(kPageLeft, kPageTop, kPageWidth, kPageHeight));
        p.fillRect(l.picture1, QColor(12, 14, 18));
        p.setPen(QColor(90, 120, 170));
        p.drawText(l.picture1, Qt::AlignCenter, QStringLiteral("Picture1 (graph)"));
        place(*tool, l.picture4);
        // The painter stays at the window's origin, so the window's own controls are placed for
        // the window's width and drawn directly.
        for (const ControlSpec& c : window->controls)
            DrawControl(p, skin, c, c.placedRect(size.width()));
        p.end();
        ok &= Save(image, dir, QStringLiteral("layout-window.png"));
    }
    return ok ? 0 : 1;
}
