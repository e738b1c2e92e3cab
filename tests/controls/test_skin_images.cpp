/*
 * Checks that every skin image id has a PNG at 1x and @2x in the build tree, with the catalogued
 * size, and that SkinImages reports the same logical sizes. It also checks that unknown ids give
 * null images and zero sizes, and that a second LoadSkinImages keeps the first density. Prefetched
 * images must match those decoded on demand. skin_ is loaded once at ratio 1.0 in initTestCase and
 * shared by every test; tests that need another density or prefetching make their own SkinImages.
 * The drawing helpers are checked for stretching, rotation about the origin, clipping below or
 * left of a coordinate, and text placed by cells.
 */
#include "controls/SkinImages.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace vt;

namespace {

// The 67 placeholder ids showing "无".
QList<int> Placeholders()
{
    // 8 single ids plus nine inclusive ranges holding 59 ids, which makes the 67 in the comment
    // above.
    QList<int> ids = {109, 111, 278, 304, 305, 307, 360, 373};
    const std::pair<int, int> ranges[] = {{114, 128}, {138, 139}, {145, 149}, {176, 179}, {184, 187},
                                          {200, 207}, {210, 215}, {222, 223}, {256, 268}};
    // Both ends of each pair are included.
    for (auto [a, b] : ranges)
        for (int id = a; id <= b; ++id)
            ids << id;
    return ids;
}

// The skin catalogue: size of every id (width x height in pixels). Ids 383, 384 and
// 388 .. 393 have no fixed size; they are marked 0 x 0 and only have to exist.
QMap<int, QSize> Catalogue()
{
    // Every id from first to last, both included, shares the width and height w x h.
    struct Range { int first, last, w, h; };
    const Range ranges[] = {
        {101, 101, 22, 14}, {102, 102, 15, 30}, {107, 107, 16, 20}, {270, 270, 15, 30},
        {103, 104, 59, 177}, {105, 106, 72, 30}, {108, 108, 16, 20}, {137, 137, 15, 30},
        {110, 110, 100, 30}, {112, 112, 40, 181}, {272, 272, 40, 181}, {276, 276, 40, 181},
        {113, 113, 40, 181}, {374, 374, 40, 216}, {375, 377, 40, 216}, {129, 134, 12, 12},
        {300, 302, 12, 12}, {294, 295, 11, 11}, {135, 136, 146, 38}, {271, 271, 146, 38},
        {275, 275, 146, 38}, {140, 141, 140, 28}, {273, 273, 140, 28}, {277, 277, 140, 28},
        {220, 221, 158, 24}, {274, 274, 158, 24}, {269, 269, 31, 13}, {382, 382, 35, 13},
        {308, 311, 8, 11}, {182, 183, 127, 127}, {306, 306, 127, 127}, {142, 143, 24, 20},
        {292, 293, 24, 20}, {144, 144, 65, 20}, {150, 150, 119, 20}, {151, 152, 13, 9},
        {227, 228, 13, 9}, {394, 394, 16, 19}, {316, 316, 143, 27}, {153, 154, 84, 8},
        {155, 155, 104, 8}, {156, 157, 71, 8}, {224, 225, 104, 8}, {229, 239, 72, 20},
        {251, 255, 49, 12}, {318, 324, 70, 12}, {363, 372, 72, 20}, {158, 175, 104, 33},
        {385, 387, 104, 33}, {180, 181, 72, 30}, {188, 191, 71, 22}, {192, 195, 23, 22},
        {196, 197, 74, 17}, {198, 199, 29, 27}, {378, 379, 29, 27}, {380, 381, 74, 17},
        {208, 209, 24, 24}, {216, 217, 23, 24}, {218, 219, 16, 16}, {226, 226, 252, 45},
        {240, 250, 58, 22}, {279, 279, 12, 12}, {280, 283, 38, 22}, {284, 285, 71, 22},
        {286, 291, 72, 31}, {296, 299, 38, 22}, {303, 303, 1000, 400}, {312, 313, 67, 29},
        {317, 317, 67, 29}, {314, 315, 71, 22}, {325, 341, 33, 33}, {342, 358, 17, 17},
        {359, 359, 102, 27}, {361, 362, 102, 27},
        {383, 384, 0, 0}, {388, 393, 0, 0},
    };
    // QMap::insert replaces any earlier entry for the same id, so the placeholders' 22x22 is the
    // final size for their ids.
    QMap<int, QSize> sizes;
    for (const Range& r : ranges)
        for (int id = r.first; id <= r.last; ++id)
            sizes.insert(id, QSize(r.w, r.h));
    for (int id : Placeholders())
        sizes.insert(id, QSize(22, 22));
    return sizes;
}

} // namespace

class TestSkinImages : public QObject {
    Q_OBJECT

    static QImage BuildTreeImage(int id, const char* suffix = "")
    {
        // Loads "<id><suffix>.png" from the directory given by VELTRANE_SKIN_DIR. A missing file
        // gives a null QImage, and generatedImageSizes tests for that.
        return QImage(QDir(QStringLiteral(VELTRANE_SKIN_DIR)).filePath(QStringLiteral("%1%2.png").arg(id).arg(suffix)));
    }

    static QImage Canvas(QSize size)
    {
        // A fully transparent start, so that InkedRect sees only what was drawn.
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        return img;
    }

    static QRect InkedRect(const QImage& img)
    {
        // The union of the 1x1 rects of all pixels with non-zero alpha. It stays a null QRect when
        // nothing was drawn, which the tests compare with QRect().
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) != 0)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    SkinImages skin_;

private slots:
    // Runs once before all tests. secondLoadDoesNothing relies on skin_ already being loaded at
    // 1.0.
    void initTestCase() { skin_.LoadSkinImages(1.0); }

    void catalogueCoversEveryId()
    {
        const QMap<int, QSize> sizes = Catalogue();
        // 394 - 101 + 1 = 294, so the range from 101 to 394 holds every id exactly once, with no
        // gaps.
        QCOMPARE(sizes.size(), 294);
        QCOMPARE(sizes.firstKey(), 101);
        QCOMPARE(sizes.lastKey(), 394);
        QCOMPARE(Placeholders().size(), 67);
    }

    void generatedImageSizes_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        const QMap<int, QSize> sizes = Catalogue();
        // One data row per id, named by its number.
        for (auto it = sizes.begin(); it != sizes.end(); ++it)
            QTest::addRow("%d", it.key()) << it.key() << it.value();
    }
    void generatedImageSizes()
    {
        QFETCH(int, id);
        QFETCH(QSize, size);
        const QImage plain = BuildTreeImage(id);
        const QImage dense = BuildTreeImage(id, "@2x");
        QVERIFY2(!plain.isNull(), "1x image missing from the build tree");
        QVERIFY2(!dense.isNull(), "2x image missing from the build tree");
        QVERIFY(plain.hasAlphaChannel());
        // Ids catalogued as 0 x 0 only need to exist with some non-empty size.
        if (size.isEmpty())
            QVERIFY(!plain.size().isEmpty());
        else
            QCOMPARE(plain.size(), size);
        // The @2x file must be exactly twice the 1x size in both directions.
        QCOMPARE(dense.size(), plain.size() * 2);
        // The program's store holds the same sizes.
        QCOMPARE(QSize(skin_.width(id), skin_.height(id)), plain.size());
    }

    void placeholdersAreOneImage()
    {
        const QImage first = BuildTreeImage(109);
        for (int id : Placeholders())
            QVERIFY2(BuildTreeImage(id) == first, qPrintable(QString::number(id)));
        // A different id must not compare equal, so the loop above cannot pass just because every
        // load gave the same result.
        QVERIFY(BuildTreeImage(110) != first);
    }

    void idsWithoutResourceAreEmpty()
    {
        // Ids outside 101..394 have no image and zero size. DrawSkinImage with such an id, or with
        // text that is not a number, must leave the canvas untouched.
        for (int id : {395, 420, 500, 100, 501}) {
            QVERIFY(skin_.image(id).isNull());
            QCOMPARE(skin_.width(id), 0);
            QCOMPARE(skin_.height(id), 0);
        }
        QImage canvas = Canvas({50, 50});
        QPainter p(&canvas);
        float angle = 0;
        DrawSkinImage(skin_, QStringLiteral("395"), p, 0, 0, angle);
        DrawSkinImage(skin_, QStringLiteral("abc"), p, 0, 0, angle);
        p.end();
        QCOMPARE(InkedRect(canvas), QRect());
    }

    void secondLoadDoesNothing()
    {
        // The cache key marks the QImage itself. An equal key after LoadSkinImages(2.0) means the
        // 1.0 image was kept, not decoded again.
        const qint64 key = skin_.image(182).cacheKey();
        skin_.LoadSkinImages(2.0);
        QVERIFY(skin_.imagesLoaded());
        QCOMPARE(skin_.image(182).cacheKey(), key);
        QCOMPARE(skin_.image(182).devicePixelRatio(), 1.0);
    }

    void highDensityImagesKeepLogicalSizes()
    {
        // A fresh SkinImages, so 2.0 is the first density it gets.
        SkinImages dense;
        dense.LoadSkinImages(2.0);
        for (int id : {101, 137, 182, 303, 394}) {
            // Asked before the image is decoded (read from its header), then after.
            const QSize logical(dense.width(id), dense.height(id));
            QCOMPARE(logical, QSize(skin_.width(id), skin_.height(id)));
            QCOMPARE(dense.image(id).devicePixelRatio(), 2.0);
            QCOMPARE(dense.image(id).size(), 2 * logical);
            QCOMPARE(QSize(dense.width(id), dense.height(id)), logical);
        }
    }

    // A prefetched image is the image as decoded on the spot, whenever it is asked for.
    void prefetchedImagesAreTheDecodedImages()
    {
        // Prefetch before LoadSkinImages has no density to decode at and leaves the image null.
        SkinImages early;
        early.Prefetch(303);  // before the density is chosen: nothing to fetch
        QVERIFY(early.image(303).isNull());
        for (qreal ratio : {1.0, 2.0}) {
            SkinImages ahead;
            SkinImages plain;
            ahead.LoadSkinImages(ratio);
            plain.LoadSkinImages(ratio);
            // PrefetchAll, plus Prefetch calls that include 395, an id with no resource. Each
            // image must then equal the on-demand decode in pixels, device pixel ratio and format.
            ahead.PrefetchAll();
            for (int id : {303, 182, 395})
                ahead.Prefetch(id);
            for (int id : {303, 182, 395, 101, 137, 394}) {
                QCOMPARE(ahead.image(id), plain.image(id));
                QCOMPARE(ahead.image(id).devicePixelRatio(), plain.image(id).devicePixelRatio());
                QCOMPARE(ahead.image(id).format(), plain.image(id).format());
            }
            const qint64 key = ahead.image(303).cacheKey();
            ahead.Prefetch(303);  // already decoded: kept
            QCOMPARE(ahead.image(303).cacheKey(), key);
        }
    }

    void stretchedAndPlain()
    {
        QImage canvas = Canvas({1100, 500});
        QPainter p(&canvas);
        float angle = 0;
        // With 0, 0 for the last two arguments the image keeps its natural 1000x400.
        DrawSkinImage(skin_, QStringLiteral("303"), p, 10, 20, angle, 0, 0);
        p.end();
        QCOMPARE(InkedRect(canvas), QRect(10, 20, 1000, 400));

        canvas.fill(Qt::transparent);
        p.begin(&canvas);
        // 200 and 500 give an inked area 500 wide and 200 tall, so the first of the two is the
        // height.
        DrawSkinImage(skin_, QStringLiteral("303"), p, 10, 20, angle, 200, 500);
        p.end();
        QCOMPARE(InkedRect(canvas), QRect(10, 20, 500, 200));
    }

    void angle360DrawsUnrotatedAndResetsAngle()
    {
        QImage plain = Canvas({200, 200});
        QPainter p(&plain);
        float zero = 0;
        DrawSkinImage(skin_, QStringLiteral("182"), p, 30, 40, zero);
        p.end();
        QImage turned = Canvas({200, 200});
        p.begin(&turned);
        float angle = 360;
        // angle is passed by reference. 360 must draw the same as 0 and leave the variable at 0.
        DrawSkinImage(skin_, QStringLiteral("182"), p, 30, 40, angle);
        p.end();
        QCOMPARE(angle, 0.0f);
        QVERIFY(plain == turned);
    }

    void rotationTurnsAboutTheCentreAtOrigin()
    {
        // The knob's blue indicator points up unrotated; a quarter turn clockwise puts it
        // on the right, inside the square (0, 0) .. (127, 127) whatever x and y were.
        QImage canvas = Canvas({300, 300});
        QPainter p(&canvas);
        float angle = 90;
        // Under rotation x and y play no part: the image turns about its centre, placed at the
        // origin, so it stays inside the 0..127 square.
        DrawSkinImage(skin_, QStringLiteral("182"), p, 150, 150, angle);
        p.end();
        QVERIFY(QRect(0, 0, 127, 127).contains(InkedRect(canvas)));
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < 127; ++y)
            for (int x = 0; x < 127; ++x) {
                const QColor c = canvas.pixelColor(x, y);
                // Counts strongly blue pixels: blue above 180 and at least 60 more than red. Their
                // mean must lie more than 15 right of centre and within 4 of it vertically.
                if (c.blue() > 180 && c.blue() > c.red() + 60) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        QVERIFY(n > 20);
        QVERIFY2(sx / n > 63.5 + 15, "indicator not on the right");
        QVERIFY(std::abs(sy / n - 63.5) < 4);
    }

    void belowAndLeftOf()
    {
        QImage whole = Canvas({59, 177});
        QPainter p(&whole);
        float angle = 0;
        DrawSkinImage(skin_, QStringLiteral("103"), p, 0, 0, angle);
        p.end();

        QImage below = Canvas({59, 177});
        p.begin(&below);
        // Below y = 0 means the whole image. At 177, the image's height, and at 300, nothing is
        // drawn.
        DrawSkinImageBelow(skin_, QStringLiteral("103"), p, 0);
        p.end();
        QVERIFY(below == whole);

        below.fill(Qt::transparent);
        p.begin(&below);
        DrawSkinImageBelow(skin_, QStringLiteral("103"), p, 177);
        DrawSkinImageBelow(skin_, QStringLiteral("103"), p, 300);
        p.end();
        QCOMPARE(InkedRect(below), QRect());

        below.fill(Qt::transparent);
        p.begin(&below);
        // Rows from 100 down must match the whole image: 177 - 100 = 77 rows.
        DrawSkinImageBelow(skin_, QStringLiteral("103"), p, 100.5f);  // rounds to 100
        p.end();
        QVERIFY(InkedRect(below).top() >= 100);
        QCOMPARE(below.copy(0, 100, 59, 77), whole.copy(0, 100, 59, 77));

        QImage left = Canvas({146, 38});
        p.begin(&left);
        // Left of 60.4 rounds to 60, so only columns 0..59 of the 146-wide image are drawn.
        DrawSkinImageLeftOf(skin_, QStringLiteral("136"), p, 60.4f);
        p.end();
        QVERIFY(InkedRect(left).right() <= 59);
        QImage wholeFill = Canvas({146, 38});
        p.begin(&wholeFill);
        DrawSkinImage(skin_, QStringLiteral("136"), p, 0, 0, angle);
        p.end();
        QCOMPARE(left.copy(0, 0, 60, 38), wholeFill.copy(0, 0, 60, 38));
    }

    void textCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("shift");
        // Drawing with N cells at x = 40 must equal drawing with 0 cells at 40 + shift. The rows
        // fit a shift of 3 pixels for each cell that the text is short of or over its length: "7"
        // in 2 cells gives +3, "-12.5" in 4 gives -3 and "100%" in 2 gives -6.
        QTest::newRow("-12.5 in 4 cells") << QStringLiteral("-12.5") << 4 << -3;
        QTest::newRow("7 in 2 cells") << QStringLiteral("7") << 2 << 3;
        QTest::newRow("100% in 2 cells") << QStringLiteral("100%") << 2 << -6;
        QTest::newRow("no cells") << QStringLiteral("OFF") << 0 << 0;
    }
    void textCells()
    {
        QFETCH(QString, text);
        QFETCH(int, cells);
        QFETCH(int, shift);
        QImage centred = Canvas({120, 40});
        QPainter p(&centred);
        // The position is given as "x,y" text. The colour is ARGB with a full alpha, so the text
        // is inked.
        DrawSkinText(p, text, 0xFFDDDDDD, QStringLiteral("40,10"), cells);
        p.end();
        QImage atCorner = Canvas({120, 40});
        p.begin(&atCorner);
        DrawSkinText(p, text, 0xFFDDDDDD, QStringLiteral("%1,10").arg(40 + shift), 0);
        p.end();
        QVERIFY(!InkedRect(centred).isEmpty());
        QVERIFY(centred == atCorner);
    }
};

QTEST_MAIN(TestSkinImages)
#include "test_skin_images.moc"
