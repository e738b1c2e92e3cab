/*
 * Checks the lookup tables and conversions that turn stored parameter numbers into frequencies, Q
 * values and display text, and back again. Most slots pair a *_data row table with a body that
 * fetches one row and compares. The valueTypes rows run each type code through ValueFromPosition,
 * PositionFromValue and PositionText, so one row fixes a slider position, its stored value and its
 * label together. The remaining slots pin edge cases: clamping to the slider range, the sign flag
 * carried inside a value, and ClampFrequencyIndex's dependence on band, kind and page.
 */
#include "model/FrequencyTables.h"
#include "model/ValueScales.h"

#include <QTest>

using namespace vt;

class TestValueScales : public QObject {
    Q_OBJECT

private slots:
    void frequencyTableCheckRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("hz");
        // Spot rows rather than the whole table: runs of neighbours such as 80 to 86, 205/206 and
        // 361/362 catch a table shifted by one entry. 362 is also the top that FrequencyToIndex
        // returns for 30000 Hz.
        const struct { int i; float hz; } rows[] = {
            {0, 17}, {1, 19.7f}, {2, 20.1f}, {14, 25.3f}, {25, 31.3f}, {74, 80.3f}, {80, 90.1f},
            {81, 91.9f}, {82, 94}, {83, 95}, {84, 97}, {85, 99}, {86, 101}, {95, 120}, {143, 303},
            {148, 334}, {205, 1000}, {206, 1020}, {230, 1620}, {298, 5990}, {313, 8000}, {325, 10100},
            {334, 12000}, {349, 16000}, {361, 20200}, {362, 20220},
        };
        for (const auto& r : rows)
            QTest::addRow("%d", r.i) << r.i << r.hz;
    }
    void frequencyTableCheckRows()
    {
        QFETCH(int, index);
        QFETCH(float, hz);
        // QCOMPARE on float compares fuzzily, so a literal such as 19.7f matches the table's float
        // without exact bit equality.
        QCOMPARE(FrequencyTable()[index], hz);
    }

    void frequencyTableRises()
    {
        // Starting at 1 compares each entry with the one before it; the message names the first
        // index where the table stops rising strictly.
        for (int i = 1; i < kFrequencyCount; ++i)
            QVERIFY2(FrequencyTable()[i] > FrequencyTable()[i - 1], qPrintable(QString::number(i)));
    }

    void qTableEnds()
    {
        // Ends and landmarks of the Q scale: index 10 is 0.71, index 16 is 1.00 and index 100 is
        // the top, 128.
        QCOMPARE(QTable()[0], 0.40f);
        QCOMPARE(QTable()[10], 0.71f);
        QCOMPARE(QTable()[16], 1.00f);
        QCOMPARE(QTable()[26], 1.80f);
        QCOMPARE(QTable()[100], 128.0f);
    }

    void frequencyToIndex_data()
    {
        QTest::addColumn<float>("hz");
        QTest::addColumn<int>("index");
        // Inputs below 17 Hz land on index 0 and those above the table on 362. The rows show a
        // value between entries landing on the entry above: 25 Hz on 25.3 (14), 80 on 80.3 (74),
        // 100 on 101 (86).
        const struct { float hz; int i; } rows[] = {
            {10, 0}, {19.7f, 1}, {303, 143}, {334, 148}, {5990, 298}, {20200, 361}, {20220, 362},
            {25, 14}, {80, 74}, {100, 86}, {10000, 325}, {5, 0}, {30000, 362}, {1000, 205},
        };
        for (const auto& r : rows)
            QTest::addRow("%g Hz", double(r.hz)) << r.hz << r.i;
    }
    void frequencyToIndex()
    {
        QFETCH(float, hz);
        QFETCH(int, index);
        QCOMPARE(FrequencyToIndex(hz), index);
    }

    void qToIndex_data()
    {
        QTest::addColumn<float>("q");
        QTest::addColumn<int>("index");
        // 0.7 shares index 10 with 0.71, while 200 above the top of 128 and 0.1 below 0.40 clamp
        // to 100 and 0.
        QTest::newRow("1.0") << 1.0f << 16;
        QTest::newRow("0.71") << 0.71f << 10;
        QTest::newRow("0.7") << 0.7f << 10;
        QTest::newRow("200") << 200.0f << 100;
        QTest::newRow("0.1") << 0.1f << 0;
    }
    void qToIndex()
    {
        QFETCH(float, q);
        QFETCH(int, index);
        QCOMPARE(QToIndex(q), index);
    }

    void texts()
    {
        // Frequencies keep one decimal only where the rows show it (19.7). Gain rows fit (value −
        // 250) / 10 dB; for example, 10 gives (10 − 250) / 10 = −24.0. Q always shows two
        // decimals.
        QCOMPARE(FrequencyText(1), QString("19.7"));
        QCOMPARE(FrequencyText(206), QString("1020"));
        QCOMPARE(FrequencyText(361), QString("20200"));
        QCOMPARE(FrequencyText(362), QString("20220"));
        QCOMPARE(GainText(250), QString("0.0"));
        QCOMPARE(GainText(10), QString("-24.0"));
        QCOMPARE(GainText(370), QString("12.0"));
        QCOMPARE(GainText(245), QString("-0.5"));
        QCOMPARE(QText(100), QString("128.00"));
        QCOMPARE(QText(10), QString("0.71"));
        QCOMPARE(QText(16), QString("1.00"));
    }

    // Every value type code: position -> stored value -> text, and back.
    void valueTypes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Each code maps position to value in its own way. Code 1 adds one, so position 0 skips
        // frequency index 0. Codes 2 and 12 store 400 − position, so the slider's top is stored as
        // 0.
        QTest::newRow("0 plain") << 0 << 200 << 37 << 37 << "37";
        QTest::newRow("1 low cut") << 1 << 142 << 0 << 1 << "19.7";
        QTest::newRow("1 top") << 1 << 142 << 142 << 143 << "303";
        QTest::newRow("2 top") << 2 << 400 << 400 << 0 << "0.0";
        QTest::newRow("2 bottom") << 2 << 400 << 0 << 400 << "-40.0";
        // Code 3 adds 10 and shows tenths below 100 (89 → 99 → "9.9"), then whole numbers from 100
        // on ("10").
        QTest::newRow("3 below ten") << 3 << 200 << 89 << 99 << "9.9";
        QTest::newRow("3 ten") << 3 << 200 << 90 << 100 << "10";
        QTest::newRow("3 one") << 3 << 200 << 0 << 10 << "1.0";
        QTest::newRow("4 attack") << 4 << 200 << 2 << 3 << "1.5";
        QTest::newRow("5 release") << 5 << 200 << 4 << 5 << "50";
        QTest::newRow("6 high cut") << 6 << 63 << 0 << 298 << "5990";
        QTest::newRow("7 count") << 7 << 10 << 0 << 1 << "1";
        QTest::newRow("8 signed") << 8 << 100 << 0 << 0 << "-50";
        QTest::newRow("8 centre") << 8 << 100 << 50 << 50 << "0";
        QTest::newRow("9 space") << 9 << 100 << 0 << 25 << "25";
        // Above 100 % code 10 moves in 2 % steps: position 150 → 100 + 2 × 50 = 200.
        QTest::newRow("10 99%") << 10 << 150 << 99 << 99 << "99%";
        QTest::newRow("10 100%") << 10 << 150 << 100 << 100 << "100%";
        QTest::newRow("10 200%") << 10 << 150 << 150 << 200 << "200%";
        QTest::newRow("11 tenths") << 11 << 1000 << 125 << 125 << "12.5";
        QTest::newRow("12 zero dB") << 12 << 400 << 260 << 140 << "0.0";
        QTest::newRow("12 top") << 12 << 400 << 400 << 0 << "14.0";
        QTest::newRow("13 off") << 13 << 143 << 0 << 0 << "OFF";
        QTest::newRow("13 80 Hz") << 13 << 143 << 74 << 74 << "80.3";
        QTest::newRow("14 reverb time") << 14 << 100 << 25 << 25 << "250";
        QTest::newRow("15 gain raw") << 15 << 360 << 240 << 250 << "250";
        // Code 16's top position 64 stores index 362 and reads "OFF"; one below, 63 gives 361 and
        // its frequency.
        QTest::newRow("16 off") << 16 << 64 << 64 << 362 << "OFF";
        QTest::newRow("16 below off") << 16 << 64 << 63 << 361 << "20200";
    }
    void valueTypes()
    {
        QFETCH(int, code);
        QFETCH(int, maxValue);
        QFETCH(int, position);
        QFETCH(int, value);
        QFETCH(QString, text);
        // The reverse step takes maxValue because PositionFromValue clamps its result to the
        // slider's range.
        QCOMPARE(ValueFromPosition(code, position), value);
        QCOMPARE(PositionFromValue(code, value, maxValue), position);
        QCOMPARE(PositionText(code, position), text);
    }

    void percentOddValueLoadsAtItsStep()
    {
        // 101 % is not on the 2 % grid above 100: it loads at 100 and saves back as 100.
        const int p = PositionFromValue(10, 101, 150);
        QCOMPARE(p, 100);
        QCOMPARE(ValueFromPosition(10, p), 100);
    }

    void positionIsClampedToTheSlider()
    {
        // 500 clamps to the slider maximum 80. Code 1's value 0 lies below its offset of one and
        // gives 0. Code 2 inverts, so 450 past 400 gives the bottom position 0.
        QCOMPARE(PositionFromValue(0, 500, 80), 80);
        QCOMPARE(PositionFromValue(1, 0, 142), 0);
        QCOMPARE(PositionFromValue(2, 450, 400), 0);
    }

    void signFlagTravelsInTheValue()
    {
        // The rows fit a flag worth 250: 350 splits into the flag plus 100, joining them gives 350
        // again, and 249 carries no flag.
        const SignedValue sv = SplitSignFlag(350);
        QVERIFY(sv.signFlag);
        QCOMPARE(sv.value, 100);
        QCOMPARE(PositionFromValue(10, sv.value, 150), 100);
        QCOMPARE(JoinSignFlag(false, sv.value), 100);
        QCOMPARE(JoinSignFlag(true, 100), 350);
        QVERIFY(!SplitSignFlag(249).signFlag);
    }

    void clampFrequencyIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("band");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("result");
        // Kind 2 lifts index 0 to 1 on page 3 but leaves it at 0 on page 1, and caps at 143. Kind
        // 3 keeps 362 ("off") only on page 0 and lifts low indices to 298 on page 2. A false band
        // never yields 0 or 362.
        QTest::newRow("hp page 3 off") << 0 << true << 2 << 3 << 1;
        QTest::newRow("hp page 1 off stays") << 0 << true << 2 << 1 << 0;
        QTest::newRow("hp top") << 200 << true << 2 << 1 << 143;
        QTest::newRow("lp page 7") << 200 << true << 3 << 7 << 143;
        QTest::newRow("lp page 2 low") << 100 << true << 3 << 2 << 298;
        QTest::newRow("lp page 0 off") << 362 << true << 3 << 0 << 362;
        QTest::newRow("lp page 1 off") << 362 << true << 3 << 1 << 361;
        QTest::newRow("lp page 5") << 0 << true << 3 << 5 << 1;
        QTest::newRow("eq band") << 362 << true << 1 << 4 << 361;
        QTest::newRow("typed never off") << 362 << false << 3 << 0 << 361;
        QTest::newRow("typed low") << 0 << false << 2 << 1 << 1;
    }
    void clampFrequencyIndex()
    {
        QFETCH(int, index);
        QFETCH(bool, band);
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(int, result);
        QCOMPARE(ClampFrequencyIndex(index, band, kind, page), result);
    }
};

QTEST_APPLESS_MAIN(TestValueScales)
#include "test_value_scales.moc"
