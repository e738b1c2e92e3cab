// vtctl plot: the editor's graph of a preset page as a PNG, drawn without a display.

#include "VtctlRun.h"
#include "common/Rounding.h"
#include "graph/BandMarkers.h"
#include "graph/BandTable.h"
#include "graph/GraphGeometry.h"
#include "graph/GraphPalette.h"
#include "model/ParamStore.h"
#include "presets/PresetFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace vt;
using Run = vt::test::VtctlRun;

namespace {

// plot needs neither the caller's platform nor a display; XDG_RUNTIME_DIR as in a desktop session.
Run Vtctl(const QStringList& args, const QString& runtimeDir)
{
    // Starts from the full system environment so that everything else the caller has set still
    // reaches vtctl. Only the variables named below are changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // With QT_QPA_PLATFORM and DISPLAY removed, vtctl cannot lean on a display it was handed, so a
    // plot that works only with one fails here.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    return vt::test::RunVtctl(args, {}, env);
}

// True when red, green and blue each lie within 11 of kSumArgb's channel, which allows for the
// blending at the curve's edges. For example, if a channel of the sum colour were 200, values 189
// to 211 would pass and 212 would not.
bool NearSum(QRgb c)
{
    return std::abs(qRed(c) - qRed(kSumArgb)) < 12 && std::abs(qGreen(c) - qGreen(kSumArgb)) < 12
        && std::abs(qBlue(c) - qBlue(kSumArgb)) < 12;
}

} // namespace

// One preset is written in initTestCase and every test plots it through vtctl. table keeps page
// 0's band layout so that the curve test can tell where markers cover the curve.
class TestVtctlPlot : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Path of the one-band preset. It is set once in initTestCase and read by every test.
    QString preset;
    // It is rebuilt after the gains change, so its sInfo matches the file that was written.
    BandTable table;  // page 0 of the preset
    QString path(const QString& name) const { return dir.filePath(name); }
    // Each run gets the test's temporary folder as its runtime folder, so it does not use the
    // caller's own.
    Run vtctl(const QStringList& args) const { return Vtctl(args, dir.path()); }

private slots:
    // Page 0 flat but for one band: +12 dB at band slot 8, which is not the selected one.
    void initTestCase()
    {
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        // BuildBandTable lays out the current page, so page 0 is chosen before building.
        store->state.currentPage = 0;
        // This first build only finds which slots are EQ bands and at which addresses they sit.
        BuildBandTable(*store, nullptr, table);
        for (int k = 0; k < table.SlotCount; ++k)
            if (table.sInfo[k].kind == KindEqBand)
                store->ParamTable[kSlotSing][table.sInfo[k].address].gain = kBandGainZero;
        // 120 units above kBandGainZero give the +12 dB peak that sumCurveSitsWhereResponsePutsIt
        // expects, so one unit is 0.1 dB.
        store->ParamTable[kSlotSing][table.sInfo[8].address].gain = kBandGainZero + 120;
        // This is rebuilt so that the markers placed later see the changed gains.
        BuildBandTable(*store, nullptr, table);
        preset = path("one-band.VT");
        QVERIFY(WritePresetFile(preset, store->ParamTable));
    }

    void pictureHasTheAskedSize_data()
    {
        QTest::addColumn<QStringList>("sizeArgs");
        QTest::addColumn<QSize>("size");
        // Without --width or --height, plot draws 1000 by 400.
        QTest::newRow("default") << QStringList{} << QSize(1000, 400);
        QTest::newRow("600 x 300") << QStringList{"--width", "600", "--height", "300"} << QSize(600, 300);
        // Only the width is given, so the height stays at the default 400.
        QTest::newRow("disco side of page 7") << QStringList{"--page", "7", "--slot", "disco", "--width", "800"}
                                              << QSize(800, 400);
    }
    void pictureHasTheAskedSize()
    {
        QFETCH(QStringList, sizeArgs);
        QFETCH(QSize, size);
        const QString out = path("size.png");
        QStringList args{"plot", preset, "-o", out};
        // Rows that give no page are run on page 0. The disco row brings its own page.
        if (!sizeArgs.contains(QStringLiteral("--page")))
            args << "--page" << "0";
        const Run run = vtctl(args + sizeArgs);
        QCOMPARE(run.status, 0);
        // A successful plot writes nothing to standard error.
        QVERIFY(run.err.isEmpty());
        // If the PNG is missing or unreadable, the image is null with size 0 by 0, and the
        // comparison fails.
        const QImage image(out);
        QCOMPARE(image.size(), size);
    }

    // Without a usable runtime folder of the desktop session (none, or one others may read)
    // plot still says nothing but its result.
    void noWarningWithoutARuntimeFolder_data()
    {
        QTest::addColumn<QString>("runtime");
        // An empty name means XDG_RUNTIME_DIR is left out of the environment entirely.
        QTest::newRow("not set") << "";
        QTest::newRow("readable by others") << "shared";
    }
    void noWarningWithoutARuntimeFolder()
    {
        QFETCH(QString, runtime);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!runtime.isEmpty()) {
            const QString shared = path(runtime);
            QVERIFY(QDir().mkpath(shared));
            // The owner gets rwx, and others get read and execute. That makes the folder readable
            // by others, which the desktop session's runtime folder must not be.
            QVERIFY(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared);
        }
        const QString out = path("quiet.png");
        const Run run = vt::test::RunVtctl({"plot", preset, "--page", "0", "-o", out}, {}, env);
        QCOMPARE(run.status, 0);
        // An exact match with an empty array catches any warning Qt might print about the folder.
        QCOMPARE(run.err, QByteArray());
        QVERIFY(QFile::exists(out));
    }

    // On a narrow picture the last frequency label ("20KHz") stays whole inside the plot:
    // as many of its pixels are drawn as on a wide one.
    void lastFrequencyLabelStaysWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("800 px") << 800;
        QTest::newRow("600 px") << 600;
    }
    void lastFrequencyLabelStaysWhole()
    {
        QFETCH(int, width);
        // Plots at width w and counts label-grey pixels in a 16-row band right of "10KHz". It also
        // reports the rightmost such pixel relative to PlotRight. It returns -1 when plot fails,
        // so the wide > 20 check fails.
        const auto labelPixels = [this](int w, int* rightmost) {
            const QString out = path(QStringLiteral("labels-%1.png").arg(w));
            if (vtctl({"plot", preset, "--page", "0", "-o", out, "--width", QString::number(w)}).status != 0)
                return -1;
            const QImage image = QImage(out).convertToFormat(QImage::Format_ARGB32);
            GraphGeometry geometry;
            geometry.Init(image.width(), image.height());
            // The scan band starts at the row of -25.5 dB in this picture's own geometry. That
            // keeps it in the same place at every width.
            const int top = RoundToInt(geometry.DbToY(-25.5f));
            const int from = RoundToInt(geometry.FrequencyToX(10000)) + 20;  // right of "10KHz"
            int count = 0;
            *rightmost = -1;
            for (int y = top; y < std::min(image.height(), top + 16); ++y)
                for (int x = from; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    // The grey of the label's strokes, brighter than the faint grid lines.
                    const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
                    const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
                    // A pixel counts when every channel is above 0x50 and the channels differ by
                    // under 16. For example, (120,118,125) counts with a spread of 7, while a dark
                    // grid pixel (60,60,60) does not.
                    if (low > 0x50 && high - low < 16) {
                        ++count;
                        *rightmost = std::max(*rightmost, x);
                    }
                }
            *rightmost = *rightmost - geometry.PlotRight;  // relative to the plot's right end
            return count;
        };
        int wideEnd = 0;
        int narrowEnd = 0;
        // At 1600 px the label has room, so this count is the reference.
        const int wide = labelPixels(1600, &wideEnd);
        const int narrow = labelPixels(width, &narrowEnd);
        QVERIFY2(wide > 20, qPrintable(QString::number(wide)));
        // Integer division: a wide count of 205 needs at least 184 at the narrow width.
        QVERIFY2(narrow >= wide * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(narrow).arg(wide)));
        QVERIFY(narrowEnd <= 0);
    }

    // Column by column, the sum curve's colour lies where response's dB puts it, except
    // where the markers and the selected band's values are drawn over it.
    void sumCurveSitsWhereResponsePutsIt()
    {
        // The response CSV below is asked for at the same width, so row i lines up with picture
        // column kPlotLeft + i.
        const int width = 1600;
        const int height = 400;
        const QString out = path("curve.png");
        QCOMPARE(vtctl({"plot", preset, "--page", "0", "-o", out, "--width", QString::number(width), "--height",
                        QString::number(height)})
                     .status,
                 0);
        // This run goes through vtctl too, so the picture is checked against the program's own
        // numbers.
        const Run csv = vtctl({"response", preset, "--page", "0", "--width", QString::number(width)});
        QCOMPARE(csv.status, 0);
        const QImage image = QImage(out).convertToFormat(QImage::Format_ARGB32);
        GraphGeometry geometry;
        geometry.Init(width, height);

        // The array has width + 1 entries because cover clamps its end to width inclusive.
        QList<bool> covered(width + 1, false);
        auto cover = [&](float from, float to) {
            // int(to) + 1 rounds the end up, so a marker's partly covered last column also counts.
            for (int x = std::max(0, int(from)); x <= std::min(width, int(to) + 1); ++x)
                covered[x] = true;
        };
        for (int k = 0; k < table.SlotCount; ++k) {
            const MarkerPlacement m = PlaceMarker(table.sInfo[k], k, geometry, k == 0, false, false);
            // The marker's side is found from imageId. Ids from kMarkerSmallFirstId up take 17,
            // those from kMarkerLargeFirstId up take 33, and the rest take 12. It is used only
            // when PlaceMarker gives no width.
            const int side = m.imageId >= kMarkerSmallFirstId ? 17 : m.imageId >= kMarkerLargeFirstId ? 33 : 12;
            cover(m.x - 1, m.x + (m.width ? m.width : side) + 1);
            // Slot 0 is placed as the selected one, and its values are drawn to the right of its
            // anchor, so 90 px past the anchor are skipped.
            if (k == 0)
                cover(m.anchorX - 2, m.anchorX + 90);
        }

        // trimmed drops the final newline, so there is no empty last row. removeFirst drops the
        // header.
        QList<QByteArray> rows = csv.out.trimmed().split('\n');
        rows.removeFirst();
        QCOMPARE(rows.size(), geometry.PointCount);
        int columns = 0, misses = 0, raised = 0;
        float peakDb = 0;
        for (int i = 0; i < rows.size(); ++i) {
            // The last field of each row is the sum column.
            const float db = rows[i].split(',').last().toFloat();
            peakDb = std::max(peakDb, db);
            const int x = GraphGeometry::kPlotLeft + i;
            if (covered[x])
                continue;
            // The three rows y-1 to y+1 are searched, which allows for rounding and the line's
            // thickness.
            const int y = int(std::lround(geometry.DbToY(db)));
            bool hit = false;
            for (int dy = -1; dy <= 1 && !hit; ++dy)
                hit = y + dy >= 0 && y + dy < height && NearSum(image.pixel(x, y + dy));
            ++columns;
            misses += hit ? 0 : 1;
            // raised counts only the columns of the +12 dB hump, where the curve sits above 6 dB.
            raised += (hit && db > 6.0f) ? 1 : 0;
        }
        QVERIFY(std::abs(peakDb - 12.0f) < 0.3f);
        // More than half the columns must be uncovered, or the miss rate below would prove little.
        QVERIFY(columns > geometry.PointCount / 2);
        // At most 1% of columns may miss. For example, 900 checked columns allow 9 misses.
        QVERIFY2(misses * 100 <= columns, qPrintable(QStringLiteral("%1 of %2 columns missed").arg(misses).arg(columns)));
        QVERIFY(raised > 10);  // the band's hump is drawn, not only the flat line
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no picture file") << QStringList{"plot", "PRESET", "--page", "0"};
        // Both this row and the next are below the smallest size that plot accepts.
        QTest::newRow("too narrow") << QStringList{"plot", "PRESET", "--page", "0", "-o", "OUT", "--width", "50"};
        QTest::newRow("too low") << QStringList{"plot", "PRESET", "--page", "0", "-o", "OUT", "--height", "20"};
        // Bigger than 8 million pixels: refused before anything is drawn.
        QTest::newRow("past the pixel cap, wide")
            << QStringList{"plot", "PRESET", "--page", "0", "-o", "OUT", "--width", "100000", "--height", "100"};
        // 1000 × 8001 is 8,001,000 pixels, one row past 8 million. 1000 × 8000 would be exactly 8
        // million.
        QTest::newRow("past the pixel cap, tall")
            << QStringList{"plot", "PRESET", "--page", "0", "-o", "OUT", "--width", "1000", "--height", "8001"};
        QTest::newRow("missing preset") << QStringList{"plot", "/nonexistent/x.VT", "--page", "0", "-o", "OUT"};
        QTest::newRow("unwritable picture")
            << QStringList{"plot", "PRESET", "--page", "0", "-o", "/nonexistent/dir/x.png"};
    }
    void badInput()
    {
        QFETCH(QStringList, args);
        // PRESET and OUT are replaced wherever they appear in an argument. The missing-preset and
        // unwritable rows contain neither.
        args.replaceInStrings(QStringLiteral("PRESET"), preset);
        args.replaceInStrings(QStringLiteral("OUT"), path("bad.png"));
        const Run run = vtctl(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.startsWith("vtctl: "));
        // No failing row may leave a picture, or part of one, at OUT.
        QVERIFY(!QFile::exists(path("bad.png")));
    }
};

QTEST_GUILESS_MAIN(TestVtctlPlot)
#include "test_vtctl_plot.moc"
