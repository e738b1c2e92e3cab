// The entry box of the band strip: opening on a value row, the typed-text conversions,
// stepping while it is open, and leaving it.

#include "ControlTestKit.h"

#include "controls/MScrollBar.h"
#include "controls/SkinImages.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {
// Y coordinates, clicked at x = 20, that open the entry box on the gain, frequency and Q rows of a
// strip built by MakeStrip; openingShowsTheRowsText ties them to entryField 0, 1 and 2.
constexpr int kGainRowY = 131;
constexpr int kFreqRowY = 145;
constexpr int kQRowY = 158;
} // namespace

class TestScrollBarEntry : public QObject {
    Q_OBJECT

    SkinImages skin_;

    // Builds a band strip with frequency index 86, Q index 16 and slope index 10, so a test can
    // tell which of the three a typed text changed. The gain is left as constructed, which
    // leavingTheBoxDropsTheText finds to be 250.
    std::unique_ptr<MScrollBar> MakeStrip()
    {
        auto s = std::make_unique<MScrollBar>(skin_);
        s->ReadProperties(QVariantMap{{"ScrollBarType", 1}});
        s->BkGround_Init(false);
        s->setFreq(86);
        s->setQ(16);
        s->setSQ(10);
        return s;
    }
    // The box is looked up by its object name, Text2, and is null until a click on a value row has
    // created it.
    static QLineEdit* Entry(MScrollBar* s) { return s->findChild<QLineEdit*>(QStringLiteral("Text2")); }

    // Press on a row, type, Enter.
    static void Type(MScrollBar* s, int rowY, const QString& text)
    {
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, rowY));
        QLineEdit* entry = Entry(s);
        QVERIFY(entry->isVisibleTo(s));
        // Emptying the box first means only the typed text is converted, not the row's shown
        // value.
        entry->clear();
        QTest::keyClicks(entry, text);
        // Return commits the text: typedText then expects the box closed, entryField -1, and
        // exactly one Scroll, even for text that is no number.
        QTest::keyClick(entry, Qt::Key_Return);
    }

private slots:
    void openingShowsTheRowsText_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        // For the strip from MakeStrip the gain row shows 0.0, frequency index 86 shows 101 and Q
        // index 16 shows 1.00, each in a 41 by 13 box at the given corner.
        QTest::newRow("gain") << kGainRowY << 0 << "0.0" << QPoint(3, 123);
        QTest::newRow("frequency") << kFreqRowY << 1 << "101" << QPoint(4, 136);
        QTest::newRow("Q") << kQRowY << 2 << "1.00" << QPoint(4, 149);
    }
    void openingShowsTheRowsText()
    {
        QFETCH(int, y);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        auto s = MakeStrip();
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        // A window holds well over a hundred strips: none has a box before it is first needed.
        QVERIFY(!Entry(s.get()));
        QCOMPARE(s->entryField(), -1);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
        QCOMPARE(s->entryField(), field);
        QLineEdit* entry = Entry(s.get());
        QVERIFY(entry);
        QCOMPARE(entry->text(), text);
        QCOMPARE(entry->pos(), at);
        QCOMPARE(entry->size(), QSize(41, 13));
        // The whole text starts selected, so the first key typed replaces it.
        QCOMPARE(entry->selectedText(), text);
        // Opening the box changes no value, so it raises no Scroll.
        QCOMPARE(scroll.count(), 0);
    }

    void typedText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("qType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("sQ");
        // The strip starts at gain 255, frequency 86, Q 16, slope 10. Gain moves 10 raw steps per
        // dB around 250: 3.5 gives 250 + 35 = 285, while 30 and -30 clamp to 370 and 10. Text that
        // is no number sets 250 rather than keeping 255.
        QTest::newRow("gain abc") << kGainRowY << 0 << "abc" << 250 << 86 << 16 << 10;
        QTest::newRow("gain 30") << kGainRowY << 0 << "30" << 370 << 86 << 16 << 10;
        QTest::newRow("gain -30") << kGainRowY << 0 << "-30" << 10 << 86 << 16 << 10;
        QTest::newRow("gain 3.5") << kGainRowY << 0 << "3.5" << 285 << 86 << 16 << 10;
        // The frequency and Q rows leave the gain at 255. On the frequency row abc keeps index 86,
        // 5 lands on index 1, not 0, and 30000 clamps to 361.
        QTest::newRow("frequency 1000") << kFreqRowY << 0 << "1000" << 255 << 205 << 16 << 10;
        QTest::newRow("frequency abc") << kFreqRowY << 0 << "abc" << 255 << 86 << 16 << 10;
        QTest::newRow("frequency 5 is never OFF") << kFreqRowY << 0 << "5" << 255 << 1 << 16 << 10;
        QTest::newRow("frequency 30000") << kFreqRowY << 0 << "30000" << 255 << 361 << 16 << 10;
        // On the Q row abc gives index 10, the same as 0.71, not the starting 16; 500 clamps to
        // 100.
        QTest::newRow("Q 0.71") << kQRowY << 0 << "0.71" << 255 << 86 << 10 << 10;
        QTest::newRow("Q abc") << kQRowY << 0 << "abc" << 255 << 86 << 10 << 10;
        QTest::newRow("Q 500") << kQRowY << 0 << "500" << 255 << 86 << 100 << 10;
        // With qType 1 or 2 the Q row edits sQ instead and leaves q at 16; 5 clamps to 26.
        QTest::newRow("slope 5 clamps") << kQRowY << 1 << "5" << 255 << 86 << 16 << 26;
        QTest::newRow("slope 1.0") << kQRowY << 2 << "1.0" << 255 << 86 << 16 << 16;
    }
    void typedText()
    {
        QFETCH(int, row);
        QFETCH(int, qType);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(int, freq);
        QFETCH(int, q);
        QFETCH(int, sQ);
        auto s = MakeStrip();
        s->setValue(255);
        s->setQType(qType);
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        Type(s.get(), row, typed);
        QCOMPARE(s->Value(), value);
        QCOMPARE(s->Freq(), freq);
        QCOMPARE(s->q(), q);
        QCOMPARE(s->sQ(), sQ);
        QCOMPARE(s->entryField(), -1);
        QCOMPARE(scroll.count(), 1);
    }

    void gainPositions()
    {
        auto s = MakeStrip();
        Type(s.get(), kGainRowY, QStringLiteral("abc"));
        // The gain position is the value less 10: abc gives value 250 and position 240, 30 gives
        // 370 and 360, -30 gives 10 and 0.
        QCOMPARE(s->position(), 240);
        Type(s.get(), kGainRowY, QStringLiteral("30"));
        QCOMPARE(s->position(), 360);
        Type(s.get(), kGainRowY, QStringLiteral("-30"));
        QCOMPARE(s->position(), 0);
    }

    // While the box is open each notch steps the edited gain by one raw step, 0.1 dB, rewrites the
    // text and raises one Scroll: up to 251, then down twice to 249.
    void wheelStepsTheOpenEntry()
    {
        auto s = MakeStrip();
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, kGainRowY));
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QVERIFY(Wheel(s.get(), 120));
        QCOMPARE(s->Value(), 251);
        QCOMPARE(Entry(s.get())->text(), QStringLiteral("0.1"));
        QVERIFY(Wheel(s.get(), -120));
        QVERIFY(Wheel(s.get(), -120));
        QCOMPARE(Entry(s.get())->text(), QStringLiteral("-0.1"));
        QCOMPARE(scroll.count(), 3);
        s->setValue(370);
        QVERIFY(Wheel(s.get(), 120));
        QCOMPARE(s->Value(), 370);  // +12.0 dB is the limit
    }

    // Left and Right step the edited value as Up and Down do; the text follows.
    void arrowsStepTheOpenEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("q");
        QTest::newRow("gain Right") << kGainRowY << int(Qt::Key_Right) << "0.1" << 251 << 86 << 16;
        QTest::newRow("gain Left") << kGainRowY << int(Qt::Key_Left) << "-0.1" << 249 << 86 << 16;
        QTest::newRow("gain Up") << kGainRowY << int(Qt::Key_Up) << "0.1" << 251 << 86 << 16;
        // Frequency index 86 steps to 87, shown as 103, or to 85, shown as 99; Q index 16 steps to
        // 17 (1.06) or 15 (0.94). The gain stays at 250, the box stays open and one Scroll is
        // raised.
        QTest::newRow("frequency Right") << kFreqRowY << int(Qt::Key_Right) << "103" << 250 << 87 << 16;
        QTest::newRow("frequency Left") << kFreqRowY << int(Qt::Key_Left) << "99" << 250 << 85 << 16;
        QTest::newRow("Q Right") << kQRowY << int(Qt::Key_Right) << "1.06" << 250 << 86 << 17;
        QTest::newRow("Q Left") << kQRowY << int(Qt::Key_Left) << "0.94" << 250 << 86 << 15;
    }
    void arrowsStepTheOpenEntry()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(int, freq);
        QFETCH(int, q);
        auto s = MakeStrip();
        s->setValue(250);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, row));
        QLineEdit* entry = Entry(s.get());
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::keyClick(entry, Qt::Key(key));
        QCOMPARE(entry->text(), text);
        QVERIFY(entry->isVisibleTo(s.get()));
        QCOMPARE(s->Value(), value);
        QCOMPARE(s->Freq(), freq);
        QCOMPARE(s->q(), q);
        QCOMPARE(scroll.count(), 1);
    }

    // Text that is no finite number and numbers beyond the scale, through the box itself.
    void hostileNumbers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("q");
        // From the same start as typedText, 1e12 and 99999999999 clamp to the top of their scale
        // and -1e12 to the bottom, while nan, inf and -inf act as text that is no number: gain
        // 250, frequency kept at 86, Q index 10.
        QTest::newRow("gain 1e12") << kGainRowY << "1e12" << 370 << 86 << 16;
        QTest::newRow("gain -1e12") << kGainRowY << "-1e12" << 10 << 86 << 16;
        QTest::newRow("gain nan") << kGainRowY << "nan" << 250 << 86 << 16;
        QTest::newRow("frequency inf") << kFreqRowY << "inf" << 255 << 86 << 16;
        QTest::newRow("frequency 99999999999") << kFreqRowY << "99999999999" << 255 << 361 << 16;
        QTest::newRow("Q -inf") << kQRowY << "-inf" << 255 << 86 << 10;
        QTest::newRow("Q 1e12") << kQRowY << "1e12" << 255 << 86 << 100;
    }
    void hostileNumbers()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(int, freq);
        QFETCH(int, q);
        auto s = MakeStrip();
        s->setValue(255);
        Type(s.get(), row, typed);
        QCOMPARE(s->Value(), value);
        QCOMPARE(s->Freq(), freq);
        QCOMPARE(s->q(), q);
    }

    // Focus can only move within an active window, so the strip sits in a shown window beside a
    // second line edit that takes the focus. Losing focus hides the box and drops the typed -9:
    // the gain stays 250 and no Scroll is raised.
    void leavingTheBoxDropsTheText()
    {
        QWidget window;
        window.resize(200, 260);
        auto* s = new MScrollBar(skin_, &window);
        s->ReadProperties(QVariantMap{{"ScrollBarType", 1}});
        s->BkGround_Init(false);
        auto* other = new QLineEdit(&window);
        other->move(100, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy scroll(s, &MScrollBar::Scroll);
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, kGainRowY));
        QLineEdit* entry = Entry(s);
        QVERIFY(entry->hasFocus());
        QTest::keyClicks(entry, QStringLiteral("-9"));
        other->setFocus();
        QVERIFY(!entry->isVisible());
        QCOMPARE(s->Value(), 250);
        QCOMPARE(scroll.count(), 0);
    }
};

// A full application object is created, since these tests show widgets and give them focus.
QTEST_MAIN(TestScrollBarEntry)
#include "test_scrollbar_entry.moc"
