// What a band strip takes from the text typed into its entry box: numbers within the
// scale, numbers beyond it, and text that is no finite number at all.

#include "controls/EntryBoxText.h"
#include "model/FrequencyTables.h"

#include <QTest>

using namespace vt;

Q_DECLARE_METATYPE(vt::EntryField)

class TestEntryBoxText : public QObject {
    Q_OBJECT

private slots:
    void typedText_data()
    {
        QTest::addColumn<EntryField>("field");
        QTest::addColumn<bool>("shelf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        const int hz100 = FrequencyToIndex(100);  // the frequency row's default
        const int q070 = QToIndex(0.70f);         // the Q row's default
        struct Row {
            const char* text;
            int gain;       // raw gain, 250 = 0.0 dB
            int frequency;  // frequency index
            int q;          // Q index
            int slope;      // shelf slope index
        };
        const Row rows[] = {
            {"nan", 250, hz100, q070, q070},
            {"inf", 250, hz100, q070, q070},
            {"-inf", 250, hz100, q070, q070},
            {"1e12", 370, 361, 100, 26},
            {"-1e12", 10, 1, 0, 0},
            {"99999999999", 370, 361, 100, 26},
            {"1e400", 250, hz100, q070, q070},  // beyond a double: not a finite number
            {"", 250, hz100, q070, q070},
            {"abc", 250, hz100, q070, q070},
            {" 3.5 ", 285, 1, 38, 26},
            {"-12", 130, 1, 0, 0},
            {"1000", 370, FrequencyToIndex(1000), 100, 26},
            {"0.71", 257, 1, 10, 10},
        };
        for (const Row& r : rows) {
            QTest::addRow("gain %s", r.text) << EntryField::Gain << false << r.text << r.gain;
            QTest::addRow("frequency %s", r.text) << EntryField::Frequency << false << r.text << r.frequency;
            QTest::addRow("Q %s", r.text) << EntryField::Q << false << r.text << r.q;
            QTest::addRow("slope %s", r.text) << EntryField::Q << true << r.text << r.slope;
        }
    }
    void typedText()
    {
        QFETCH(EntryField, field);
        QFETCH(bool, shelf);
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(EntryBoxValue(field, text, shelf), value);
    }

    void defaultTexts()
    {
        QCOMPARE(EntryDefaultText(EntryField::Gain), QString("0.0"));
        QCOMPARE(EntryDefaultText(EntryField::Frequency), QString("100"));
        QCOMPARE(EntryDefaultText(EntryField::Q), QString("0.70"));
    }
};

QTEST_GUILESS_MAIN(TestEntryBoxText)
#include "test_entry_box_text.moc"
