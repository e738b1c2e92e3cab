// Which band an arrow tap selects: the next one skips bypassed and hidden bands, the
// previous one skips only bypassed bands; both wrap round.

#include "graph/BandNavigation.h"

#include <QTest>

#include <vector>

using namespace vt;

namespace {
// '.' a band, 'o' bypassed, 'h' hidden, 'b' bypassed and hidden.
std::vector<BandSlot> Bands(const char* pattern)
{
    std::vector<BandSlot> table;
    for (const char* c = pattern; *c; ++c) {
        // Each character becomes one equaliser band; every other field keeps BandSlot's defaults.
        BandSlot b;
        b.kind = KindEqBand;
        // 'b' sets both flags, so both next and previous skip it.
        b.bandOff = *c == 'o' || *c == 'b';
        b.hidden = *c == 'h' || *c == 'b';
        table.push_back(b);
    }
    return table;
}
} // namespace

class TestBandNavigation : public QObject {
    Q_OBJECT

private slots:
    void taps_data()
    {
        QTest::addColumn<QString>("bands");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::newRow("plain") << "....." << 2 << 3 << 1;
        QTest::newRow("wraps at the ends") << "....." << 4 << 0 << 3;
        QTest::newRow("wraps from the first") << "....." << 0 << 1 << 4;
        QTest::newRow("skips bypassed both ways") << ".o.o." << 2 << 4 << 0;
        QTest::newRow("hidden: next skips, previous lands") << ".h.h." << 2 << 4 << 1;
        // Both neighbours of band 1 are bypassed, so each tap returns the selected band itself.
        QTest::newRow("bypassed and hidden") << "b.b" << 1 << 1 << 1;
        QTest::newRow("only itself") << "o.o" << 1 << 1 << 1;
        // A bypassed selected band is left in the usual way: next gives 2 and previous gives 0.
        QTest::newRow("from a bypassed band") << ".o." << 1 << 2 << 0;
        // Next finds nothing and returns -1, while previous ignores the hidden flag and wraps from
        // 0 to 2.
        QTest::newRow("all hidden") << "hhh" << 0 << -1 << 2;
        // Both taps return -1 here, although band 1 is the one selected; compare "only itself",
        // where band 1 is not bypassed.
        QTest::newRow("all bypassed") << "ooo" << 1 << -1 << -1;
        // An empty table gives -1 for both taps.
        QTest::newRow("no bands") << "" << 0 << -1 << -1;
    }
    void taps()
    {
        QFETCH(QString, bands);
        QFETCH(int, selected);
        QFETCH(int, next);
        QFETCH(int, previous);
        const std::vector<BandSlot> table = Bands(bands.toLatin1().constData());
        const int count = static_cast<int>(table.size());
        QCOMPARE(NextBand(table.data(), count, selected), next);
        QCOMPARE(PreviousBand(table.data(), count, selected), previous);
    }
};

QTEST_GUILESS_MAIN(TestBandNavigation)
#include "test_band_navigation.moc"
