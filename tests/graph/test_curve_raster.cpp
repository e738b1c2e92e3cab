// The column painter draws what the 2-D painter draws for the same fill and wide stroke.

#include "graph/ui/CurveRaster.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <vector>

using namespace vt;

namespace {

// A 400 x 200 logical layer; the curves start at x = 40 and fill towards the horizontal line at y
// = 100.
constexpr int kW = 400;
constexpr int kH = 200;
constexpr float kX0 = 40;
constexpr float kLine = 100;

// A damped sine around the line. With amplitude 150, the first crest reaches about y = 100 - 150 *
// 0.81 = -21, above the layer, and a later trough falls below the line.
std::vector<float> Curve(int n, double amplitude)
{
    std::vector<float> ys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        ys[i] = static_cast<float>(kLine - amplitude * std::sin(i * 0.03) * std::exp(-i * 0.004));
    return ys;
}

// The image is ratio times larger in device pixels, so ratio 2 tests high-density output with the
// same logical coordinates.
QImage Blank(qreal ratio)
{
    QImage image(qRound(kW * ratio), qRound(kH * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(20, 30, 40));
    return image;
}

// One point per sample, spaced one logical pixel apart and starting at kX0.
std::vector<QPointF> Points(const std::vector<float>& ys)
{
    std::vector<QPointF> p;
    for (std::size_t i = 0; i < ys.size(); ++i)
        p.emplace_back(kX0 + i, ys[i]);
    return p;
}

struct Difference {
    double mean = 0;
    int worst = 0;
    int painted = 0;  // pixels that differ from the blank layer in the painter's picture
};

// Columns [from, to) in device pixels.
Difference Compare(const QImage& a, const QImage& b, int from, int to)
{
    // A blank layer at the same ratio, used to count the pixels the painter actually changed.
    const QImage blank = Blank(a.devicePixelRatio());
    Difference d;
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = from; x < to; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Takes the largest per-channel difference of each pixel; alpha is left out.
            const int diff = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            total += diff;
            d.worst = std::max(d.worst, diff);
            if (b.pixel(x, y) != blank.pixel(x, y))
                ++d.painted;
        }
    // The sum covers only columns [from, to), but it is divided by the whole image size, so pixels
    // outside that range count as zero difference.
    d.mean = total / (a.width() * a.height());
    return d;
}

} // namespace

class TestCurveRaster : public QObject {
    Q_OBJECT

private slots:
    void matchesThePainter_data()
    {
        QTest::addColumn<bool>("fill");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("fill, gentle") << true << 40.0 << 1.0;
        QTest::newRow("fill, steep, crossing the line") << true << 150.0 << 1.0;
        QTest::newRow("fill, high density") << true << 60.0 << 2.0;
        QTest::newRow("stroke, gentle") << false << 40.0 << 1.0;
        QTest::newRow("stroke, steep") << false << 150.0 << 1.0;
        QTest::newRow("stroke, high density") << false << 60.0 << 2.0;
    }
    void matchesThePainter()
    {
        QFETCH(bool, fill);
        QFETCH(double, amplitude);
        QFETCH(qreal, ratio);
        // kW - 45 samples, so a curve starting at x = 40 ends at x = 394, inside the 400-wide
        // layer.
        const std::vector<float> ys = Curve(kW - 45, amplitude);
        // The fill colour is translucent (alpha 65), so blending is compared as well; the stroke
        // colour is opaque.
        const QRgb colour = fill ? qRgba(41, 255, 169, 65) : qRgba(255, 200, 0, 255);
        QImage ours = Blank(ratio);
        QImage theirs = Blank(ratio);
        std::vector<QPointF> points = Points(ys);
        QPainter p(&theirs);
        p.setRenderHint(QPainter::Antialiasing);
        if (fill) {
            FillCurveToLine(ours, ys.data(), int(ys.size()), kX0, kLine, colour);
            // The painter's polygon has its end points pinned to the line, which closes the area
            // between the curve and the line.
            points.front().setY(kLine);
            points.back().setY(kLine);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(colour));
            p.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
        } else {
            StrokeCurve(ours, ys.data(), int(ys.size()), kX0, 2.0f, colour);
            p.setPen(QPen(QColor::fromRgba(colour), 2, Qt::SolidLine, Qt::FlatCap));
            p.drawPolyline(points.data(), int(points.size()));
        }
        p.end();
        // A wide pen's flat end is square to the first and last segment, the column painter
        // ends it at the first and last grid column: the ends are left out.
        const int ends = fill ? 0 : qRound(3 * ratio);
        const Difference d = Compare(ours, theirs, qRound(kX0 * ratio) + ends,
                                     qRound((kX0 + ys.size() - 1) * ratio) - ends);
        // More than 500 changed pixels shows that the comparison covers a real drawing, not two
        // blank layers.
        QVERIFY(d.painted > 500);
        QVERIFY2(d.mean < 0.5, qPrintable(QString::number(d.mean)));
        // A single pixel may differ by up to 109 in one channel, while the mean over the image
        // must stay below 0.5.
        QVERIFY2(d.worst < 110, qPrintable(QString::number(d.worst)));
    }

    // The graph's grid: the same pixels as the painter's one-pixel lines, crossings
    // blended twice, lines off the layer clipped.
    void gridLinesAreThePaintersLines()
    {
        QImage ours(kW, kH, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ours.setPixelColor(x, y, QColor(x % 256, (y * 3) % 256, (x + y) % 256, 128 + (x * y) % 128));
        const QImage background = ours;
        QImage theirs = ours;
        // Columns -3 and 450 and rows -1 and kH + 5 lie off the layer and must paint nothing; 399
        // and kH - 1 are the last column and row.
        const int columns[] = {-3, 0, 17, 40, 399, 450};
        const int rows[] = {-1, 0, 10, 73, kH - 1, kH + 5};
        const QRgb grid = qRgba(128, 128, 128, 64);
        // Columns are given with their vertical span (10 to kH - 8), then rows with their
        // horizontal span (40 to kW - 5), the same spans as the painter's lines below.
        DrawGridLines(ours, columns, 6, 10, kH - 8, rows, 6, 40, kW - 5, grid);
        QPainter p(&theirs);
        p.setPen(QPen(QColor::fromRgba(grid), 1));
        for (int x : columns)
            p.drawLine(x, 10, x, kH - 8);
        for (int y : rows)
            p.drawLine(40, y, kW - 5, y);
        p.end();
        // These checks show that the painter really drew, so an exact match cannot come from two
        // untouched images.
        QVERIFY(theirs.pixel(17, 50) != background.pixel(17, 50));
        QVERIFY(theirs.pixel(100, 73) != background.pixel(100, 73));
        // Compares pixel by pixel for exact equality; the first mismatch fails and prints both
        // ARGB values in hex.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (ours.pixel(x, y) != theirs.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 against the painter's %4")
                                         .arg(x).arg(y).arg(ours.pixel(x, y), 8, 16).arg(theirs.pixel(x, y), 8, 16)));
    }

    void farOffTheLayerIsClipped()
    {
        QImage image = Blank(1.0);
        const QRgb red = qRgba(255, 0, 0, 255);
        // With x0 = -1, the far points fall on columns 0 and 2, a million pixels above and below
        // the layer.
        const std::vector<float> ys = {50, -1e6f, -1e6f, 1e6f, 50};
        FillCurveToLine(image, ys.data(), int(ys.size()), -1, kLine, red);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));  // from far above down to the line
        // The part of column 0 below the line stays blank, because the fill from above stops at
        // the line.
        QCOMPARE(image.pixel(0, int(kLine) + 1), Blank(1.0).pixel(0, 0));
        QCOMPARE(image.pixel(2, kH - 1), qRgb(255, 0, 0));  // from far below up to the line
        // A point that is not a number paints nothing where it is used.
        const std::vector<float> broken = {50, std::nanf(""), 50};
        // Column 200 holds the first point (y = 50), but its only segment leads to the NaN point,
        // and the whole column must stay blank.
        StrokeCurve(image, broken.data(), 3, 200, 2.0f, red);
        for (int y = 0; y < kH; ++y)
            QCOMPARE(image.pixel(200, y), Blank(1.0).pixel(0, 0));
    }
};

QTEST_MAIN(TestCurveRaster)
#include "test_curve_raster.moc"
