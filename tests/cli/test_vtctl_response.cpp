// vtctl response: the graph's curves of a preset file as CSV.

#include "support/LineEnds.h"
#include "model/ParamStore.h"
#include "presets/PresetFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace vt;

namespace {

// This is a local result type that splits standard output into lines. status stays -1 when vtctl
// does not finish in time.
struct Run {
    int status = -1;
    QList<QByteArray> lines;
    QByteArray err;
};

// Every call runs the response command, so callers pass only that command's arguments.
Run Vtctl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VTCTL_PATH), QStringList{QStringLiteral("response")} + args);
    Run r;
    // After a timeout, the empty Run makes every status comparison fail.
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitCode();
    r.lines = vt::test::NormalisedLineEnds(p.readAllStandardOutput()).split('\n');
    // The final newline leaves an empty last element. Removing it makes lines hold the header plus
    // one entry per point.
    if (!r.lines.isEmpty() && r.lines.last().isEmpty())
        r.lines.removeLast();
    r.err = vt::test::NormalisedLineEnds(p.readAllStandardError());
    return r;
}

QList<double> Numbers(const QByteArray& line)
{
    QList<double> v;
    for (const QByteArray& f : line.split(','))
        v.append(f.toDouble());
    return v;
}

} // namespace

// The preset file is written once in initTestCase. Tests that need other contents write their own
// files into the same folder.
class TestVtctlResponse : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString file;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        // The bypassed band still gets its own CSV column, and csvOfPageZero checks that the sum
        // leaves it out.
        store->ParamTable[kSlotSing][9].bandOff = kTrue;  // the -19 dB band at 1600 Hz
        file = dir.filePath(QStringLiteral("page.VT"));
        QVERIFY(WritePresetFile(file, store->ParamTable));
    }

    void csvOfPageZero()
    {
        // At width 245 the CSV has 200 points after its header line.
        const Run r = Vtctl({file, QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("--width"),
                             QStringLiteral("245")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.lines.size(), 1 + 200);
        // Columns named by band, as the page numbers its bands, then its filters.
        QCOMPARE(r.lines[0], QByteArray("hz,EQ1,EQ2,EQ3,EQ4,EQ5,EQ6,EQ7,EQ8,EQ9,EQ10,EQ11,EQ12,EQ13,EQ14,EQ15,hi-pass,"
                                        "lo-pass,sum"));
        // The first point sits at 10 Hz, the bottom of the graph.
        QCOMPARE(Numbers(r.lines[1])[0], 10.0);
        // The last point is one column short of 22000 Hz: 10^(1 + 199 / (200 / (log10(22000) - 1))).
        QVERIFY(std::abs(Numbers(r.lines.last())[0] - 21170.0) < 5.0);
        double peak = 0;
        for (int i = 1; i < r.lines.size(); ++i) {
            const QList<double> v = Numbers(r.lines[i]);
            // There are 19 columns: hz, EQ1 to EQ15, hi-pass, lo-pass and sum.
            QCOMPARE(v.size(), 19);
            // Columns 1 to 17 are added up. Index 10 is EQ10, the band at address 9 that
            // initTestCase bypassed.
            double total = 0;
            for (int k = 1; k <= 17; ++k)
                if (k != 1 + 9)  // bypassed: its own column, but not in the sum
                    total += v[k];
            // The sum column must equal the added columns to within 1e-4.
            QVERIFY(std::abs(v[18] - total) < 1e-4);
            QCOMPARE(v[16], 0.0);  // high-pass at 10 Hz: off
            QCOMPARE(v[17], 0.0);  // low-pass at 20220 Hz: off
            // v[8] is EQ8, the column whose maximum is checked below.
            peak = std::max(peak, v[8]);
        }
        QVERIFY(std::abs(peak - 15.0) < 0.2);  // the +15 dB band at 630 Hz
    }

    void discoSlotIsFlatAndDefaultWidthIsAThousand()
    {
        const Run r = Vtctl({file, QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("--slot"),
                             QStringLiteral("disco")});
        QCOMPARE(r.status, 0);
        // The default width gives 955 points.
        QCOMPARE(r.lines.size(), 1 + 955);
        // Rows 1, 98, 195 and so on are sampled. The disco side's sum is 0 dB at each of them.
        for (int i = 1; i < r.lines.size(); i += 97)
            QCOMPARE(Numbers(r.lines[i]).last(), 0.0);
    }

    // A hostile file: a gain near the 32-bit minimum, a frequency and a Q beyond their
    // tables. Nothing is drawn from values the processor would refuse: one line naming the
    // first of them, exit 2, no curve.
    void valuesOffTheirScalesAreRefused_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("problem");
        QTest::newRow("gain") << 0 << "(address 0, SING): its gain is -2147483647, outside the range 0 .. 500";
        QTest::newRow("frequency") << 1 << "(address 1, SING): its frequency index is 99999, outside the range 0 .. 362";
        QTest::newRow("Q") << 2 << "(address 2, SING): its Q index is -5, outside the range 0 .. 100";
    }
    void valuesOffTheirScalesAreRefused()
    {
        QFETCH(int, band);
        QFETCH(QString, problem);
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        // This is a reference into the SING slot at address band, so each data row changes exactly
        // one field.
        ParamSlot& s = store->ParamTable[kSlotSing][band];
        if (band == 0)
            s.gain = INT32_MIN + 1;
        else if (band == 1)
            s.freqIndex = 99999;
        else
            s.qIndex = -5;
        const QString hostile = dir.filePath(QStringLiteral("hostile.VT"));
        QVERIFY(WritePresetFile(hostile, store->ParamTable));
        const Run r = Vtctl({hostile, QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("--width"),
                             QStringLiteral("245")});
        QCOMPARE(r.status, 2);
        // No CSV is printed, not even the header line.
        QVERIFY(r.lines.isEmpty());
        // Address band is named EQ band+1 on the Music page, so address 0 appears as EQ1.
        QVERIFY2(r.err.contains(QStringLiteral("does not fit the processor: Music page: EQ%1 ").arg(band + 1).toUtf8())
                     && r.err.contains(problem.toUtf8()) && r.err.endsWith("; nothing was drawn\n"),
                 r.err.constData());
    }

    void effectViews_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("Echo EQ") << "3" << "0" << QByteArray("hz,EQ1,EQ2,EQ3,EQ4,EQ5,hi-pass,lo-pass,sum");
        // View 2 of page 3 has no hi-pass or lo-pass columns.
        QTest::newRow("Eff EQ") << "3" << "2" << QByteArray("hz,EQ1,EQ2,EQ3,EQ4,EQ5,sum");
        QTest::newRow("Sub, without a view") << "7" << "" << QByteArray("hz,EQ1,EQ2,EQ3,EQ4,EQ5,hi-pass,lo-pass,sum");
    }
    void effectViews()
    {
        QFETCH(QString, page);
        QFETCH(QString, view);
        QFETCH(QByteArray, header);
        // Only the header is checked, so any accepted width will do.
        QStringList args{file, QStringLiteral("--page"), page, QStringLiteral("--width"), QStringLiteral("200")};
        if (!view.isEmpty())
            args << QStringLiteral("--view") << view;
        const Run r = Vtctl(args);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.lines[0], header);
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("args");
        // --page is required.
        QTest::newRow("no page") << QStringList{QStringLiteral("F")};
        QTest::newRow("page 8") << QStringList{QStringLiteral("F"), QStringLiteral("--page"), QStringLiteral("8")};
        QTest::newRow("page text") << QStringList{QStringLiteral("F"), QStringLiteral("--page"), QStringLiteral("x")};
        QTest::newRow("bad slot") << QStringList{QStringLiteral("F"), QStringLiteral("--page"), QStringLiteral("0"),
                                                 QStringLiteral("--slot"), QStringLiteral("both")};
        QTest::newRow("width 45") << QStringList{QStringLiteral("F"), QStringLiteral("--page"), QStringLiteral("0"),
                                                 QStringLiteral("--width"), QStringLiteral("45")};
        // --height belongs to plot, not to response.
        QTest::newRow("unknown option") << QStringList{QStringLiteral("F"), QStringLiteral("--page"),
                                                       QStringLiteral("0"), QStringLiteral("--height")};
        // response takes exactly one file.
        QTest::newRow("two files") << QStringList{QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("--page"),
                                                  QStringLiteral("0")};
        // Only the Effect page has views.
        QTest::newRow("a view of the Sub page") << QStringList{QStringLiteral("F"), QStringLiteral("--page"),
                                                               QStringLiteral("7"), QStringLiteral("--view"),
                                                               QStringLiteral("0")};
        QTest::newRow("missing file") << QStringList{QStringLiteral("/nonexistent/x.VT"), QStringLiteral("--page"),
                                                     QStringLiteral("0")};
    }
    void badInput()
    {
        QFETCH(QStringList, args);
        // Only arguments that are exactly "F" are replaced. "--page" and the rest stay as they
        // are.
        for (QString& a : args)
            if (a == QLatin1String("F"))
                a = file;
        const Run r = Vtctl(args);
        QCOMPARE(r.status, 2);
        QVERIFY(r.lines.isEmpty());
        // Each failure prints exactly one line.
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(r.err.startsWith("vtctl: "));
    }

    // A graph too narrow to reach the top of the band frequencies is refused, with
    // where it would have stopped; the narrowest accepted one reaches 20220 Hz.
    void widthMustHoldTheWholeSpan()
    {
        // At width 50 the graph would end at 4.7 kHz. The message names that frequency and the
        // width needed.
        const Run narrow = Vtctl({file, QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("--width"),
                                  QStringLiteral("50")});
        QCOMPARE(narrow.status, 2);
        QVERIFY(narrow.lines.isEmpty());
        QVERIFY2(narrow.err.contains("stops the graph at 4.7 kHz"), narrow.err.constData());
        const qsizetype at = narrow.err.indexOf("needs at least ");
        QVERIFY(at > 0);
        // The number is read right after "needs at least ", which is 15 characters long.
        const int width = narrow.err.mid(at + 15).split(' ').first().toInt();
        QVERIFY(width > 50);

        const Run fits = Vtctl({file, QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("--width"),
                                QString::number(width)});
        QCOMPARE(fits.status, 0);
        // The factor 0.9999 allows for rounding in the printed frequency.
        QVERIFY(Numbers(fits.lines.last())[0] >= 20220.0 * 0.9999);
        // One pixel narrower is refused, so the width in the message is the smallest that works.
        const Run short1 = Vtctl({file, QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("--width"),
                                  QString::number(width - 1)});
        QCOMPARE(short1.status, 2);
    }

    void notAPresetFile()
    {
        const QString small = dir.filePath(QStringLiteral("small.VT"));
        QFile f(small);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content is too short to be a preset, and vtctl must say so rather than draw.
        f.write("not a preset");
        f.close();
        const Run r = Vtctl({small, QStringLiteral("--page"), QStringLiteral("0")});
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.contains("not a preset file"));
    }
};

QTEST_GUILESS_MAIN(TestVtctlResponse)
#include "test_vtctl_response.moc"
