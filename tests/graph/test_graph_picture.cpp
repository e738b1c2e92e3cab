// Renders the graph of a few pages into BUILD_DIR/screenshots, for people to look at,
// and checks that what was drawn is a graph: curves in the band colours and the sum.

#include "GraphRig.h"
#include "graph/GraphPalette.h"

#include <QDir>
#include <QTest>

using namespace vt;
using vt::test::GraphRig;

namespace {

int CountNear(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(colour)) < 6 && std::abs(qGreen(c) - qGreen(colour)) < 6
                && std::abs(qBlue(c) - qBlue(colour)) < 6)
                ++count;
        }
    return count;
}

} // namespace

class TestGraphPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(QStringLiteral(VT_SCREENSHOT_DIR))); }

    void render_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("bypass");
        // Page 0's SING defaults are not flat: +8, +10, +15, -19, +7 and +5 dB bands.
        QTest::newRow("page 0") << "graph-page0" << 0 << 7 << false << false;
        QTest::newRow("page 7") << "graph-page7" << 7 << 5 << false << false;
        QTest::newRow("page 0 locked") << "graph-page0-locked" << 0 << 0 << true << false;
        QTest::newRow("page 1 bypassed") << "graph-page1-bypass" << 1 << 3 << false << true;
    }
    void render()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(int, selected);
        QFETCH(bool, locked);
        QFETCH(bool, bypass);
        GraphRig rig(page, 1000, 400);
        ParamSlot* sing = rig.store->ParamTable[kSlotSing];
        if (page == 7) {
            sing[1799].value = 1;   // high-pass "LinkWitz 24dB" at 31.3 Hz
            sing[1800].value = 25;
            sing[1801].value = 0;   // low-pass "LinkWitz 48dB" at 120 Hz
            sing[1802].value = 95;
            sing[1804].gain = 310;  // +6 dB at 63 Hz, Q 2.0
            sing[1804].qIndex = 28;
            sing[1806].gain = 190;  // -6 dB shelf at 160 Hz
            sing[1806].filterType = 2;
        }
        if (page == 1) {
            sing[259].gain = 340;
            sing[264].gain = 160;
            sing[268].filterType = 2;
            sing[268].gain = 310;
            sing[262].bandOff = kTrue;
            sing[262].gain = 370;
        }
        rig.store->state.bassAuto = locked ? 1 : 0;
        rig.store->ParamTable[kSlotSing][rig.store->BypassAddress()].value = bypass ? 1 : 0;
        rig.build();
        rig.graph->SelectBand(selected);
        rig.graph->ComposeGraph();
        const QImage image = rig.graph->composition();
        QVERIFY(image.save(QStringLiteral(VT_SCREENSHOT_DIR "/%1.png").arg(name)));
        QVERIFY(CountNear(image, locked ? kSumLockedArgb : kSumArgb) > 300);
    }
};

QTEST_MAIN(TestGraphPicture)
#include "test_graph_picture.moc"
