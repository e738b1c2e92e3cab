// The advanced effect window (frmEffect) and the recording window (frmRec), opened from
// the main window's buttons, against the processor emulator: every slider bound, placed
// and loaded, the slot rule, writes, and the recording window closing at a full read.

#include "AdminWindowsRig.h"
#include "admin/ui/frmEffect.h"
#include "admin/ui/frmRec.h"
#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "editor/EditHandlers.h"
#include "model/ParamStore.h"

#include <QAccessible>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

void SetOnProcessor(emu::Processor& p, int address, int value)
{
    for (int slot : {kSlotSing, kSlotDisco}) {
        if (slot == kSlotDisco && address >= kDeviceWideFirst)
            break;
        p.StoredMode(p.CurrentMode()).at(slot, address).value = value;
        p.WorkingSet().at(slot, address).value = value;
    }
}

frmEffect* OpenEffect(AdminWindowsRig& rig)
{
    ClickPage(rig.editor.window(), 3);
    rig.editor.window().handlers().Command3_Click(1);  // the reverb view
    Click(rig.editor.controls().MBtnFlag2);
    return rig.windows->effect();
}

frmRec* OpenRecording(AdminWindowsRig& rig)
{
    Click(rig.editor.controls().cmdRecordPage);
    return rig.windows->recording();
}

struct EffectSlider {
    int index;
    QPoint place;
    int address;
    int valueType;
    int maxValue;
    int hScrollSize;
    bool shown;      // drawn in the window's visible area
    int stored;      // put on the processor before going online
};
const EffectSlider kEffectSliders[] = {
    {3, {63, 65}, 792, 0, 80, 2, true, 41},     {1, {63, 108}, 786, 6, 63, 4, true, 310},
    {4, {300, 65}, 793, 0, 80, 2, true, 42},    {2, {300, 108}, 789, 6, 63, 4, true, 320},
    {0, {541, 144}, 783, 6, 63, 4, true, 330},  {5, {541, 65}, 790, 9, 50, 2, false, 60},
    {8, {541, 108}, 791, 7, 89, 2, false, 44},  {6, {80, 244}, 785, 0, 250, 2, false, 200},
    {7, {316, 260}, 787, 0, 250, 2, false, 210},
};

} // namespace

class TestEffectRecording : public QObject {
    Q_OBJECT

private slots:
    // Every slider, shown or not, is bound, placed and loaded from the processor's values.
    void advancedSettingsLoadEverySlider()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline([](emu::Processor& p) {
            for (const EffectSlider& s : kEffectSliders)
                SetOnProcessor(p, s.address, s.stored);
            SetOnProcessor(p, 810, 0);  // custom reverb: the Profession button works
        }));
        frmEffect* w = OpenEffect(rig);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Advanced Settings"));
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w->size(), QSize(750, 202));
        for (const EffectSlider& e : kEffectSliders) {
            MScrollBar* s = w->MyScrollBar(e.index);
            const QByteArray row = QByteArray::number(e.index);
            QVERIFY2(s, row);
            QCOMPARE(s->Addr(), e.address);
            QCOMPARE(s->mapTo(w, QPoint(0, 0)), e.place);
            QCOMPARE(s->ScrollBarType(), 2);
            QCOMPARE(s->ValueType(), e.valueType);
            QCOMPARE(s->MaxValue(), e.maxValue);
            QCOMPARE(s->HScrollSize(), e.hScrollSize);
            QCOMPARE(s->Value(), e.stored);
            const bool drawn = s->isVisible() && s->TVisible() && w->rect().contains(s->geometry());
            QVERIFY2(drawn == e.shown, row);
            QVERIFY2(!QAccessible::queryAccessibleInterface(s)->text(QAccessible::Name).isEmpty(), row);
        }
    }

    // The damping sliders show five-digit frequencies ("20200") whole, inside their value
    // box, and the box whole inside the slider.
    void fiveDigitValuesFitTheirBoxes()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline([](emu::Processor& p) {
            for (int address : {786, 789, 783})
                SetOnProcessor(p, address, 361);
            SetOnProcessor(p, 810, 0);
        }));
        frmEffect* w = OpenEffect(rig);
        QVERIFY(w);
        for (int index : {1, 2, 0}) {
            MScrollBar* s = w->MyScrollBar(index);
            QCOMPARE(s->valueText().size(), 5);
            const QImage image = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // On the slider's dark ground the box shows as its two side edges, the only
            // columns lit from its top to its bottom row; the text is lit between them.
            const auto dark = [&](int x, int y) {
                const QRgb c = image.pixel(x, y);
                return qRed(c) < 0x30 && qGreen(c) < 0x30 && qBlue(c) < 0x30;
            };
            const int past = 140;  // right of the track and its background image
            QList<int> edges;
            for (int x = past; x < image.width(); ++x) {
                bool lit = true;
                for (int y = 5; y <= 15 && lit; ++y)
                    lit = !dark(x, y);
                if (lit)
                    edges << x;
            }
            const QByteArray row = QByteArray::number(index);
            QCOMPARE(edges.size(), 2);  // both edges drawn: the box is whole
            QVERIFY2(edges[1] < image.width() - 1, row);
            int text = 0;
            for (int y = 5; y <= 15; ++y)
                for (int x = past; x < image.width(); ++x)
                    if (!dark(x, y) && x != edges[0] && x != edges[1]) {
                        QVERIFY2(x > edges[0] && x < edges[1], row + " text at x " + QByteArray::number(x));
                        ++text;
                    }
            QVERIFY(text > 20);  // the text is there
        }
    }

    // In DISCO the late reflection level (not kept per bass mode) changes both slots.
    void discoLateReflectionWritesBothSlots()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline([](emu::Processor& p) {
            SetOnProcessor(p, addr::BassMode, 1);
            SetOnProcessor(p, 810, 0);
            SetOnProcessor(p, 793, 49);
        }));
        EditorRig& e = rig.editor;
        QCOMPARE(int(e.store().state.bassMode), 1);
        frmEffect* w = OpenEffect(rig);
        Key(w->MyScrollBar(4), Qt::Key_Right);
        QCOMPARE(e.store().ParamTable[kSlotSing][793].value, 50);
        QCOMPARE(e.store().ParamTable[kSlotDisco][793].value, 50);
        QCOMPARE(e.Writes(), (QList<ItemWrite>{{kSlotDisco, 793}}));
        QCOMPARE(e.Processor(kSlotDisco, 793).value, 50);
        QVERIFY(e.notifier.all.isEmpty());
    }

    // The faders in their two rows, the knobs, the spare sliders: all bound and loaded.
    void recordingWindowLoadsEverySlider()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline([](emu::Processor& p) {
            for (int k = 0; k <= 8; ++k) {
                SetOnProcessor(p, 2048 + k, 10 + k);
                SetOnProcessor(p, 2304 + k, 20 + k);
            }
        }));
        frmRec* w = OpenRecording(rig);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("录音调节"));
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        for (int i = 0; i < frmRec::kSliderCount; ++i) {
            MScrollBar* s = w->MyScrollBar(i);
            QVERIFY(s);
            const bool right = (i >= 7 && i <= 13) || i == 15 || i == 17;
            const int offset = i < 14 ? i % 7 : (i < 16 ? 7 : 8);
            QCOMPARE(s->Addr(), (right ? 2304 : 2048) + offset);
            QCOMPARE(s->Value(), (right ? 20 : 10) + offset);
            if (i < 14) {
                // 1560 + 1243 × column twips across, 1100 or 5400 twips down.
                const QPoint place(qRound((1560 + 1243 * offset) / 15.0), right ? 360 : 73);
                QCOMPARE(s->mapTo(w, QPoint(0, 0)), place);
                QCOMPARE(s->ScrollBarType(), 0);
                QCOMPARE(s->MaxValue(), 150);
                QCOMPARE(s->ValueType(), 10);
            } else if (i < 16) {
                QCOMPARE(s->mapTo(w, QPoint(0, 0)), right ? QPoint(812, 372) : QPoint(812, 104));
                QCOMPARE(s->ScrollBarType(), 5);
                QCOMPARE(s->MaxValue(), 80);
            } else {
                QVERIFY(!s->TVisible());
            }
        }
    }

    // A fader at 100 % writes 100; its sign button makes it 350.
    void recordingFaderWritesItsSign()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline([](emu::Processor& p) { SetOnProcessor(p, 2050, 99); }));
        EditorRig& e = rig.editor;
        frmRec* w = OpenRecording(rig);
        MScrollBar* microphone = w->MyScrollBar(2);
        Key(microphone, Qt::Key_Up);
        QCOMPARE(microphone->valueText(), QStringLiteral("100%"));
        QCOMPARE(e.store().ParamTable[kSlotSing][2050].value, 100);
        QCOMPARE(e.Processor(kSlotSing, 2050).value, 100);
        QTest::mouseClick(microphone, Qt::LeftButton, {}, QPoint(18, 165));
        QCOMPARE(e.store().ParamTable[kSlotSing][2050].value, 350);
        QCOMPARE(e.Processor(kSlotSing, 2050).value, 350);
        QCOMPARE(e.Writes(), (QList<ItemWrite>{{0, 2050}, {0, 2050}}));
    }

    // Going online again (a full read) closes the recording window.
    void fullReadClosesTheRecordingWindow()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline());
        QPointer<frmRec> w = OpenRecording(rig);
        QVERIFY(w && w->isVisible());
        LinkSession& link = *rig.editor.link->session;
        link.ToggleLink();
        link.ToggleLink();
        QVERIFY(LinkRig::WaitFor([&] { return !w || !w->isVisible(); }, 10000));
        QVERIFY(rig.editor.link->WaitSynced(10000));
    }

    // Offline both windows change the store only.
    void offlineChangesTheStoreOnly()
    {
        AdminWindowsRig rig;
        rig.StartOffline();
        auto& table = rig.editor.store().ParamTable;
        table[kSlotSing][2311].value = 40;
        for (int slot : {kSlotSing, kSlotDisco}) {
            table[slot][786].value = 300;
            table[slot][810].value = 0;
        }
        frmRec* rec = OpenRecording(rig);
        Key(rec->MyScrollBar(15), Qt::Key_Up);
        QCOMPARE(table[kSlotSing][2311].value, 41);
        rec->close();
        frmEffect* effect = OpenEffect(rig);
        QVERIFY(effect);
        Key(effect->MyScrollBar(1), Qt::Key_Up);
        QCOMPARE(table[kSlotSing][786].value, 301);
        QCOMPARE(table[kSlotDisco][786].value, 301);
        QCOMPARE(rig.offlineLink->framesSent(), 0);
    }
};

QTEST_MAIN(TestEffectRecording)
#include "test_effect_recording.moc"
