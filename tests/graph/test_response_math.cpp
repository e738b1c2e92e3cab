/*
 * Checks the filter math behind the response graph against independent references. The coefficient
 * builders must store a0 as exactly 1. ComputeBandCurve writes one band's dB curve into the row
 * its curveRow names, over a log-spaced grid set up by Resize and EnsureSineCache.
 * AddSectionResponse adds one section's contribution point by point, scaled by the section count
 * that BandCoefficients reports. The remaining cases pin flat 0 dB bands, pass filters switched
 * off at the table ends, exact section multiples, the summing rules and the clamping of
 * out-of-range table indexes.
 */
#include "graph/FilterCoefficients.h"
#include "graph/ResponseCurves.h"
#include "model/FrequencyTables.h"

#include <QTest>

#include <cmath>
#include <complex>

using namespace vt;

namespace {

constexpr int kWidth = 1000;  // grid of 955 points

// Fills only the fields the tests vary; curveRow, bandOff and hidden keep BandSlot's defaults, so
// callers set them where a test needs a second row or a bypass.
BandSlot Band(int kind, int freqIndex, int gainOrType, int filterType = 0, int qIndex = kQIndexOne,
              int sqIndex = kQIndex071)
{
    BandSlot b;
    b.kind = kind;
    b.freqIndex = freqIndex;
    b.gainOrType = gainOrType;
    b.filterType = filterType;
    b.qIndex = qIndex;
    b.sqIndex = sqIndex;
    return b;
}

// The second argument to Resize is the point count divided by the decades above 10 Hz (log10 22000
// − 1 ≈ 3.34), about 286 points per decade; the grid test checks that this puts point 0 at 10 Hz
// and point 955 at about 22 kHz.
ResponseCurves Grid()
{
    ResponseCurves c;
    const int n = kWidth - 45;
    c.Resize(n, static_cast<float>(kWidth - 45) / (std::log10(22000.0f) - 1.0f));
    c.EnsureSineCache();
    return c;
}

// |H(e^jw)| in dB by direct complex evaluation, w = 2 phi.
double ComplexDb(const BiquadCoefficients& c, double hz)
{
    // Works in doubles and evaluates H directly at z^-1 = e^(-j·2·hz·kHalfAngleFactor), without
    // the sine tables the curves are built from, so it serves as an outside reference.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * hz * kHalfAngleFactor);
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z2) / (c.a0 + c.a1 * z1 + c.a2 * z2);
    return 20.0 * std::log10(std::abs(h));
}

} // namespace

class TestResponseMath : public QObject {
    Q_OBJECT

private slots:
    void storedA0IsOne_data()
    {
        QTest::addColumn<int>("which");
        const char* names[] = {"peaking", "low shelf", "high shelf", "butterworth lp", "butterworth hp",
                               "bessel lp", "bessel hp"};
        // One row per case of the switch below; index 6 falls to the default branch.
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void storedA0IsOne()
    {
        QFETCH(int, which);
        // Corner frequencies near both ends of the range and in the middle, each with a cut, a
        // small boost and a large boost; only the peaking and shelf builders take the gain.
        for (double f0 : {19.7, 1000.0, 20200.0}) {
            for (double gain : {-24.0, 3.5, 12.0}) {
                BiquadCoefficients c;
                switch (which) {
                case 0: c = PeakingCoefficients(f0, kSampleRate, 4.5, gain); break;
                case 1: c = LowShelfCoefficients(f0, kSampleRate, 0.71, gain); break;
                case 2: c = HighShelfCoefficients(f0, kSampleRate, 1.8, gain); break;
                case 3: c = ButterworthLowPass(f0, kSampleRate); break;
                case 4: c = ButterworthHighPass(f0, kSampleRate); break;
                case 5: c = BesselLowPass(f0, kSampleRate); break;
                default: c = BesselHighPass(f0, kSampleRate); break;
                }
                // a0 must be exactly 1 for every one of the nine frequency and gain pairs, for
                // each builder.
                QCOMPARE(c.a0, 1.0);
            }
        }
    }

    void constants()
    {
        // QCOMPARE on doubles is a relative fuzzy comparison far tighter than these literals'
        // precision, so the constants must equal these truncated values and not a more exact 2π.
        QCOMPARE(kTwoPi, 6.2831852);
        QCOMPARE(kHalfAngleFactor, 0.0000654498);
        // A low shelf with S = 1 uses alpha = (sin / 2) * sqrt(2), whatever the gain.
        const double w0 = kTwoPi * 1000.0 / kSampleRate;
        QCOMPARE(ShelfAlpha(w0, DbToAmplitude40(7.0), 1.0), std::sin(w0) / 2.0 * std::sqrt(2.0));
        // An input of 40 dB must give exactly 10.
        QCOMPARE(DbToAmplitude40(40.0), 10.0);
    }

    // The evaluation step reproduces the complex magnitude of the section.
    void curveMatchesComplexEvaluation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("freqIndex");
        QTest::addColumn<int>("gainOrType");
        QTest::addColumn<int>("filterType");
        QTest::addColumn<int>("page");
        // Columns are band kind, frequency-table index, gain index or filter type, EQ shape and
        // page; the row names give what each index means in that row.
        QTest::newRow("peaking +8 dB 1 kHz") << 1 << 205 << 330 << 0 << 0;
        QTest::newRow("peaking -19 dB 63 Hz") << 1 << 62 << 60 << 0 << 0;
        QTest::newRow("low shelf +12 dB 200 Hz") << 1 << 133 << 370 << 1 << 0;
        QTest::newRow("high shelf -6 dB 8 kHz") << 1 << 313 << 190 << 2 << 0;
        QTest::newRow("high-pass 80 Hz 24 dB") << 2 << 74 << 1 << 0 << 1;
        QTest::newRow("low-pass 120 Hz Bessel 12 dB") << 3 << 95 << 4 << 0 << 7;
    }
    void curveMatchesComplexEvaluation()
    {
        QFETCH(int, kind);
        QFETCH(int, freqIndex);
        QFETCH(int, gainOrType);
        QFETCH(int, filterType);
        QFETCH(int, page);
        ResponseCurves curves = Grid();
        // Every row uses qIndex 40 and sqIndex 20; curveRow stays at its default, which the checks
        // below read as row 0.
        const BandSlot b = Band(kind, freqIndex, gainOrType, filterType, 40, 20);
        curves.ComputeBandCurve(b, page);
        int sections = 0;
        // Identical cascaded sections multiply magnitudes, so the expected dB is the section count
        // times one section's dB: two sections at −3 dB each give −6 dB.
        const BiquadCoefficients c = BandCoefficients(b, page, &sections);
        int compared = 0;
        // Every seventh point, 0, 7, … 952: 137 samples of the 955.
        for (int i = 0; i < curves.pointCount(); i += 7) {
            const double expected = sections * ComplexDb(c, curves.gridFrequency(i));
            if (expected < -40.0)
                continue;  // single precision cancels deep in a stop band
            // A 0.02 dB margin for the float curve against the double reference.
            QVERIFY2(std::abs(curves.curve(0)[i] - expected) < 0.02,
                     qPrintable(QStringLiteral("point %1: %2 vs %3").arg(i).arg(curves.curve(0)[i]).arg(expected)));
            ++compared;
        }
        // At least 50 of the 137 samples must lie above −40 dB, so the check cannot pass by
        // skipping nearly every point.
        QVERIFY(compared > 50);
    }

    void zeroDbBandIsFlat_data()
    {
        QTest::addColumn<int>("filterType");
        QTest::addColumn<int>("freqIndex");
        QTest::addColumn<int>("qIndex");
        QTest::addColumn<int>("sqIndex");
        QTest::newRow("peaking narrow") << 0 << 205 << 100 << 0;
        QTest::newRow("peaking wide low") << 0 << 1 << 0 << 0;
        QTest::newRow("low shelf") << 1 << 86 << 16 << 26;
        QTest::newRow("high shelf") << 2 << 349 << 16 << 0;
        QTest::newRow("other shape value") << 7 << 361 << 50 << 10;
    }
    void zeroDbBandIsFlat()
    {
        QFETCH(int, filterType);
        QFETCH(int, freqIndex);
        QFETCH(int, qIndex);
        QFETCH(int, sqIndex);
        ResponseCurves curves = Grid();
        // At kBandGainZero every shape, including filterType 7 and extreme Q indexes, must give
        // exactly 0 dB at each point.
        curves.ComputeBandCurve(Band(KindEqBand, freqIndex, kBandGainZero, filterType, qIndex, sqIndex), 0);
        for (int i = 0; i < curves.pointCount(); ++i)
            QCOMPARE(curves.curve(0)[i], 0.0f);
    }

    void offFilterContributesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("freqIndex");
        // Indexes 0 and 362 are the two ends of the frequency table; a pass filter at either end
        // must contribute nothing.
        QTest::newRow("high-pass at 10 Hz") << int(KindHighPass) << 0;
        QTest::newRow("high-pass at 20220 Hz") << int(KindHighPass) << 362;
        QTest::newRow("low-pass at 20220 Hz") << int(KindLowPass) << 362;
        QTest::newRow("low-pass at 10 Hz") << int(KindLowPass) << 0;
    }
    void offFilterContributesNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, freqIndex);
        ResponseCurves curves = Grid();
        BandSlots bands{};
        bands[0] = Band(KindEqBand, 205, 330);
        bands[1] = Band(kind, freqIndex, 0);
        // The filter writes row 1, so the peaking band in row 0 stays separate.
        bands[1].curveRow = 1;
        curves.ComputeBandCurve(bands[0], 0);
        curves.ComputeBandCurve(bands[1], 0);
        // Sums the first two bands; with the filter off, the sum must equal the peaking row point
        // for point.
        curves.SumCurves(bands.data(), 2);
        for (int i = 0; i < curves.pointCount(); ++i) {
            QCOMPARE(curves.curve(1)[i], 0.0f);
            QCOMPARE(curves.sum()[i], curves.curve(0)[i]);
        }
        // One step inside the table the same filter does cut.
        bands[1].freqIndex = freqIndex == 0 ? 1 : 361;
        curves.ComputeBandCurve(bands[1], 0);
        const float* row = curves.curve(1);
        // A dip below −3 dB somewhere shows the same filter does act here, so the zero row above
        // came from the end index.
        QVERIFY(*std::min_element(row, row + curves.pointCount()) < -3.0f);
    }

    void sectionCountsAreExactMultiples_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("baseType");
        QTest::addColumn<int>("factor");
        // Columns are page, filter type, a base type, and how many base sections the type equals;
        // the type's curve must be exactly factor times the base type's curve at every point.
        QTest::newRow("page 7 LinkWitz 48 = 4 x ButterWorth 12") << 7 << 0 << 2 << 4;
        QTest::newRow("page 7 LinkWitz 24 = 2 x ButterWorth 12") << 7 << 1 << 2 << 2;
        QTest::newRow("page 7 Bessel 24 = 2 x Bessel 12") << 7 << 3 << 4 << 2;
        QTest::newRow("page 7 type 9 counts as Bessel 12") << 7 << 9 << 4 << 1;
        QTest::newRow("page 0 type 1 = 2 x type 0") << 0 << 1 << 0 << 2;
        QTest::newRow("page 4 type 1 = 2 x type 0") << 4 << 1 << 0 << 2;
        QTest::newRow("page 1 type 5 = 2 x type 0") << 1 << 5 << 0 << 2;
    }
    void sectionCountsAreExactMultiples()
    {
        QFETCH(int, page);
        QFETCH(int, type);
        QFETCH(int, baseType);
        QFETCH(int, factor);
        // Both pass directions must follow the same section counts.
        for (int kind : {int(KindHighPass), int(KindLowPass)}) {
            ResponseCurves curves = Grid();
            BandSlot b = Band(kind, 95, type);
            curves.ComputeBandCurve(b, page);
            b.gainOrType = baseType;
            b.curveRow = 1;
            // Same band and page at the base type, written to row 1 for the comparison.
            curves.ComputeBandCurve(b, page);
            for (int i = 0; i < curves.pointCount(); ++i)
                QCOMPARE(curves.curve(0)[i], factor * curves.curve(1)[i]);
        }
    }

    void besselAndButterworthDiffer()
    {
        ResponseCurves curves = Grid();
        BandSlot b = Band(KindLowPass, 95, 2);  // ButterWorth 12dB
        curves.ComputeBandCurve(b, 7);
        b.gainOrType = 4;                        // Bessel 12dB
        b.curveRow = 1;
        curves.ComputeBandCurve(b, 7);
        // At the corner a Butterworth section is 3 dB down, a Bessel one about 4.8 dB.
        int corner = 0;
        // First grid point at or above 120 Hz, the corner that index 95 gives; grid steps there
        // are under 1 %, small against the 0.3 dB margin.
        while (curves.gridFrequency(corner) < 120.0f)
            ++corner;
        QVERIFY(std::abs(curves.curve(0)[corner] + 3.0f) < 0.3f);
        QVERIFY(curves.curve(1)[corner] < -4.0f);
    }

    // num and den at each point: T3 - T1 s2 + T5 s4, T4 - T2 s2 + T6 s4.
    void zeroOrNegativeTermsKeepTheLastValue_data()
    {
        // The same polynomial goes on either side of the section, so the sign of every result
        // flips.
        QTest::addColumn<bool>("numeratorSide");
        QTest::newRow("numerator zero") << true;
        QTest::newRow("denominator zero") << false;
    }
    void zeroOrNegativeTermsKeepTheLastValue()
    {
        QFETCH(bool, numeratorSide);
        // (1 - z^-1)^2 gives T3 = 0, T1 = 0, T5 = 16: that side is 16 s4.
        BiquadCoefficients c;
        if (numeratorSide) {
            // With T3 = 0 and T1 = 0 the sin2 values have no effect; this side evaluates to 16 ·
            // sin4, so sin4 alone decides each case.
            c.b0 = 1; c.b1 = -2; c.b2 = 1;
        } else {
            c.b0 = 1; c.b1 = 0; c.b2 = 0;
            // 1 - 2 z^-1 + z^-2 as the denominator.
            c.a1 = -2; c.a2 = 1;
        }
        // Point by point, sin4 makes the side 0, 10, 0, −16 and 100; the expectations show 10
        // mapping to 10 dB and 100 to 20 dB.
        const float sin2[] = {0.0f, 0.5f, 0.0f, 0.5f, 0.5f};
        const float sin4[] = {0.0f, 0.625f, 0.0f, -1.0f, 6.25f};
        float row[5] = {0, 0, 0, 0, 0};
        // A fifth argument of 1 adds each point's dB once.
        AddSectionResponse(c, sin2, sin4, 5, 1, row);
        const float ten = numeratorSide ? 10.0f : -10.0f;  // 16 * 0.625 = 10
        QCOMPARE(row[0], 0.0f);        // zero at the first point: 0 dB
        QCOMPARE(row[1], ten);
        QCOMPARE(row[2], ten);         // zero later: the previous value
        QCOMPARE(row[3], ten);         // negative: treated like zero
        QCOMPARE(row[4], 2 * ten);     // 16 * 6.25 = 100
        // Each evaluation step starts again from 0.
        float again[5] = {1, 1, 1, 1, 1};
        // With 2 each added dB doubles. Point 2 holds point 1's value, so again[2] gets 1 + 20,
        // while again[0] stays at 1 because the held value restarts at 0 and does not carry the 20
        // from the first call.
        AddSectionResponse(c, sin2, sin4, 5, 2, again);
        QCOMPARE(again[0], 1.0f);
        QCOMPARE(again[2], 1.0f + 2 * ten);
    }

    void bypassedBandIsNotInTheSum()
    {
        ResponseCurves curves = Grid();
        BandSlots bands{};
        // Row 0 is a peaking boost, row 1 a bypassed low shelf and row 2 a hidden high-pass.
        bands[0] = Band(KindEqBand, 205, 370);
        bands[1] = Band(KindEqBand, 86, 100, 1);
        bands[1].curveRow = 1;
        bands[1].bandOff = true;
        bands[2] = Band(KindHighPass, 74, 1);
        bands[2].curveRow = 2;
        bands[2].hidden = true;  // hidden is only how the graph draws it: still counts
        curves.ComputeAll(bands.data(), 3, 1);
        const float* off = curves.curve(1);
        QVERIFY(*std::min_element(off, off + curves.pointCount()) < -10.0f);  // its own row is computed
        // The sum leaves out only the bypassed band: rows 0 and 2, not row 1.
        for (int i = 0; i < curves.pointCount(); ++i)
            QCOMPARE(curves.sum()[i], curves.curve(0)[i] + curves.curve(2)[i]);
    }

    void gridSpansTenHzToTwentyTwoKilohertz()
    {
        ResponseCurves curves = Grid();
        QCOMPARE(curves.gridFrequency(0), 10.0f);
        const float last = curves.gridFrequency(curves.pointCount());  // column W - 5
        QVERIFY(std::abs(last - 22000.0f) < 1.0f);
        QVERIFY(curves.SineValue_Calced);
        // Any Resize clears the sine cache flag, so EnsureSineCache must run again before curves
        // are computed.
        curves.Resize(100, 30.0f);
        QVERIFY(!curves.SineValue_Calced);
    }

    void indexesOutsideTheTablesAreSafe()
    {
        ResponseCurves curves = Grid();
        // Frequency 5000 and −7, Q 900 and −1, and shape Q −3 and 4000 all lie outside their
        // tables; both calls must still complete.
        curves.ComputeBandCurve(Band(KindEqBand, 5000, 330, 0, 900, -3), 0);
        curves.ComputeBandCurve(Band(KindEqBand, -7, 330, 1, -1, 4000), 0);
        // Out-of-range indexes clamp: 5000 reads the last frequency entry, 362, and −1 reads the
        // first Q entry.
        QCOMPARE(BandFrequency(5000), FrequencyTable()[362]);
        QCOMPARE(BandQ(-1), QTable()[0]);
    }
};

// No application object is created; none of these tests needs an event loop or timers.
QTEST_APPLESS_MAIN(TestResponseMath)
#include "test_response_math.moc"
