/*
 * Builds a fixed-size window of skinned sample controls. Each build function places one section
 * from its top-left corner and queues its heading and captions, which paintEvent later draws over
 * a gradient background. Sliders come from slider(), which wires in the shared skin, a parameter
 * store and the window's hidden-flag table. Three parameter stores differ only in bass mode and
 * auto flag, so the same kind of control can be shown side by side in each situation. After
 * show(), prepare() initialises every control's background and opens one list by a synthetic
 * click, and screenshot() composes the window with that floating list.
 */
#include "GalleryWindow.h"

#include "common/FontFaces.h"
#include "controls/C_ProgressBar.h"
#include "controls/ComboDropList.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

using namespace vt;

namespace {

// The window is fixed to this size; the lowest content, the progress bar at y 1050 and 25 px tall,
// ends at 1075, inside the 1100 px height.
constexpr int kWidth = 1300;
constexpr int kHeight = 1100;

// Turns key/value pairs into the property map that ReadProperties takes, so a layout reads as
// L({{"ScrollBarType", 2}, {"MaxValue", 80}}); a repeated key keeps its last value, since
// QMap::insert replaces.
QVariantMap L(std::initializer_list<std::pair<const char*, QVariant>> items)
{
    QVariantMap m;
    for (const auto& [key, value] : items)
        m.insert(QString::fromLatin1(key), value);
    return m;
}

// BuildDefaults runs first, so the values set below land on top of the defaults.
std::unique_ptr<ParamStore> MakeStore(int bassMode, int bassAuto)
{
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();
    store->state.bassMode = static_cast<std::uint8_t>(bassMode);
    store->state.bassAuto = static_cast<std::uint8_t>(bassAuto);
    // The music equaliser bands and the echo volume follow the bass mode in this gallery.
    for (int a = 0; a <= 14; ++a)
        store->ParamTable.at(kSlotSing, a).perBassMode = kTrue;
    store->ParamTable.at(kSlotSing, 806).perBassMode = kTrue;
    store->ParamTable.at(kSlotSing, addr::MasterMuteFirst).value = 1;  // music muted
    return store;
}

} // namespace

// The three stores are (bass mode, auto) = (0, 0), (1, 0) and (1, 1); samples pick one by pointer,
// and slider() falls back to sing_.
GalleryWindow::GalleryWindow()
    : sing_(MakeStore(0, 0)), disco_(MakeStore(1, 0)), autoControl_(MakeStore(1, 1))
{
    setWindowTitle(QStringLiteral("Veltrane controls gallery"));
    setFixedSize(kWidth, kHeight);
    // Loaded before any control is built, as every control is created with a reference to skin_.
    skin_.LoadSkinImages();
    hidden_[2999] = 1;  // the address every "locked" sample is bound to
    // Each section gets its top-left corner, and its heading sits 12 px above it: the first row at
    // y 34 has its heading baseline at 22.
    buildFaders(20, 34);
    buildStrips(800, 34);
    buildHorizontal(20, 300);
    buildLists(20, 620);
    buildButtons(20, 790);
    buildProgress(20, 1050);
}

// Creates a child MScrollBar and applies the layout properties. It then binds the store (sing_
// when none is given) and the window's hidden-flag table before placing the slider at (x, y). The
// caller sets address and value afterwards.
MScrollBar* GalleryWindow::slider(int x, int y, const QVariantMap& layout, ParamStore* store)
{
    auto* s = new MScrollBar(skin_, this);
    s->ReadProperties(layout);
    s->setParamStore(store ? store : sing_.get());
    s->setHiddenFlags(&hidden_);
    s->move(x, y);
    return s;
}

void GalleryWindow::buildFaders(int x, int y)
{
    heading(x, y - 12, QStringLiteral("FADERS  (ScrollBarType 0)"));
    // Forced focus gives a sample the selected look without real keyboard focus.
    const struct { int value; bool focus; int addr; const char* text; } faders[] = {
        {100, false, 2048, "100 %, sign +"}, {350, false, 2049, "100 %, sign \u2212"},
        {80, true, 2050, "selected"}, {120, false, 2999, "locked"}};
    // Faders are 86 px apart: with x 20 they sit at 20, 106, 192 and 278, and their captions sit
    // 194 px below the top of the row, at y 228.
    for (int i = 0; i < 4; ++i) {
        MScrollBar* f = slider(x + i * 86, y, L({{"ScrollBarType", 0}}));
        f->setAddr(faders[i].addr);
        f->setValue(faders[i].value);
        f->setForceShowFocus(faders[i].focus);
        caption(x + i * 86 + 6, y + 194, QString::fromUtf8(faders[i].text));
    }
    const int kx = x + 360;
    heading(kx, y - 12, QStringLiteral("KNOB  (ScrollBarType 5)"));
    // All three knobs share one address and MaxValue 80, so the values 0, 40 and 80 show the
    // lowest, middle and highest positions; they are 135 px apart, at 380, 515 and 650 for x 20.
    const struct { int value; const char* text; } knobs[] = {{0, "0"}, {40, "middle"}, {80, "maximum"}};
    for (int i = 0; i < 3; ++i) {
        MScrollBar* k = slider(kx + i * 135, y + 4, L({{"ScrollBarType", 5}, {"ValueType", 0}, {"MaxValue", 80}}));
        k->setAddr(2055);
        k->setValue(knobs[i].value);
        caption(kx + i * 135 + 40, y + 194, QString::fromLatin1(knobs[i].text));
    }
}

void GalleryWindow::buildStrips(int x, int y)
{
    heading(x, y - 12, QStringLiteral("BAND STRIPS  (ScrollBarType 1)"));
    // LabelID 0: the default label plate (105, 72 px wide) would cover the top of a strip.
    const QVariantMap strip = L({{"ScrollBarType", 1}, {"LabelID", 0}});
    // The store sets the bass-mode situation of a strip; gain, bypass, forced focus and Q type
    // vary its look.
    struct Sample {
        ParamStore* store;
        int addr;
        int gain;
        bool bypass;
        bool focus;
        int qType;
        const char* text;
    };
    const Sample samples[] = {
        {sing_.get(), 0, 310, false, false, 0, "normal"},
        {disco_.get(), 1, 200, false, false, 1, "DISCO"},
        {autoControl_.get(), 2, 280, false, false, 0, "locked"},
        {sing_.get(), 3, 330, true, false, 2, "bypassed"},
        {sing_.get(), 4, 160, false, true, 0, "selected"},
    };
    // Strips are 62 px apart from x 800. Frequency and Q rise per strip (100, 128, 156, 184, 212
    // and 16, 20, 24, 28, 32), so no two strips look alike, while SQ is 10 for all.
    for (int i = 0; i < 5; ++i) {
        const Sample& s = samples[i];
        MScrollBar* b = slider(x + i * 62, y + 4, strip, s.store);
        b->setAddr(s.addr);
        b->setValue(s.gain);
        b->setEQdisabled(s.bypass);
        b->setForceShowFocus(s.focus);
        b->setQType(s.qType);
        b->setFreq(100 + 28 * i);
        b->setQ(16 + 4 * i);
        b->setSQ(10);
        caption(x + i * 62, y + 194, QString::fromLatin1(s.text));
    }
    // Two taller strips (EQNormalStyle 1) follow after a 10 px gap, at 1120 and 1182 for x 800;
    // their captions sit lower than the others, at y + 238.
    MScrollBar* tall = slider(x + 5 * 62 + 10, y + 4, L({{"ScrollBarType", 1}, {"LabelID", 0}, {"EQNormalStyle", 1}}));
    tall->setAddr(5);
    tall->setValue(250 + 45);
    tall->setFreq(205);
    caption(x + 5 * 62 + 16, y + 238, QStringLiteral("tall"));
    MScrollBar* tallDisco =
        slider(x + 6 * 62 + 10, y + 4, L({{"ScrollBarType", 1}, {"LabelID", 0}, {"EQNormalStyle", 1}}), disco_.get());
    tallDisco->setAddr(6);
    tallDisco->setValue(250 - 80);
    tallDisco->setFreq(298);
    tallDisco->setQType(2);
    caption(x + 6 * 62 + 10, y + 238, QStringLiteral("tall DISCO"));
}

void GalleryWindow::buildHorizontal(int x, int y)
{
    heading(x, y - 12, QStringLiteral("HORIZONTAL SLIDERS  (ScrollBarType 2 by HScrollSize, 3, 4, 6, 7)"));
    // Each sample carries its own layout; a null store makes slider() use sing_.
    struct Sample {
        QVariantMap layout;
        int addr;
        int value;
        ParamStore* store;
        const char* text;
    };
    // The SING and DISCO entries share layout, address 806 and value, and differ only in store, so
    // the bass-mode setting made in MakeStore is seen side by side.
    const Sample samples[] = {
        {L({{"ScrollBarType", 2}, {"HScrollSize", 0}, {"ValueType", 12}, {"MaxValue", 400}}), 1295, 140, nullptr,
         "type 2 / size 0: compressor threshold"},
        {L({{"ScrollBarType", 2}, {"HScrollSize", 1}, {"ValueType", 13}, {"MaxValue", 143}}), 15, 60, nullptr,
         "type 2 / size 1: high-pass"},
        {L({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"ValueType", 0}, {"MaxValue", 80}}), 792, 56, nullptr,
         "type 2 / size 2: level"},
        {L({{"ScrollBarType", 2}, {"HScrollSize", 3}, {"ValueType", 10}, {"MaxValue", 150}}), 1024, 350, nullptr,
         "type 2 / size 3: mix volume with sign"},
        {L({{"ScrollBarType", 2}, {"HScrollSize", 4}, {"ValueType", 6}, {"MaxValue", 63}}), 783, 320, nullptr,
         "type 2 / size 4: damping"},
        {L({{"ScrollBarType", 2}, {"HScrollSize", 3}, {"ValueType", 10}, {"MaxValue", 150}}), 806, 180, nullptr,
         "type 2: SING"},
        {L({{"ScrollBarType", 2}, {"HScrollSize", 3}, {"ValueType", 10}, {"MaxValue", 150}}), 806, 180, disco_.get(),
         "type 2: DISCO (bass-mode parameter)"},
        {L({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"ValueType", 0}, {"MaxValue", 80}}), 2999, 30, nullptr,
         "type 2: locked"},
        {L({{"ScrollBarType", 6}, {"ValueType", 0}, {"MaxValue", 80}, {"MuteRAMindex", 2594}}), 2561, 64, nullptr,
         "type 6: level"},
        {L({{"ScrollBarType", 6}, {"ValueType", 0}, {"MaxValue", 80}, {"MuteRAMindex", 2593}}), 2560, 48, nullptr,
         "type 6: level, muted"},
        {L({{"ScrollBarType", 4}, {"ValueType", 0}, {"MaxValue", 80}}), 792, 20, nullptr, "type 4: small"},
        {L({{"ScrollBarType", 3}, {"HScrollSize", 2}, {"ValueType", 9}, {"MaxValue", 50}}), 790, 40, nullptr,
         "type 3: narrow"},
        {L({{"ScrollBarType", 7}, {"HScrollSize", 2}, {"ValueType", 10}, {"MaxValue", 150}}), 1048, 90, nullptr,
         "type 7: narrow"},
    };
    // Four columns 315 px wide, with rows 76 px apart. The thirteen samples fill three rows and
    // leave the last one alone in a fourth row: sample 12 lands at (20, 528) for the section
    // origin (20, 300).
    const int columnWidth = 315;
    for (int i = 0; i < static_cast<int>(std::size(samples)); ++i) {
        const Sample& s = samples[i];
        const int cx = x + (i % 4) * columnWidth;
        const int cy = y + (i / 4) * 76;
        MScrollBar* h = slider(cx, cy, s.layout, s.store);
        h->setAddr(s.addr);
        h->setValue(s.value);
        // The caption goes 12 px below each slider's own height, since the slider types differ in
        // height.
        caption(cx, cy + h->height() + 12, QString::fromLatin1(s.text));
    }
}

void GalleryWindow::buildLists(int x, int y)
{
    heading(x, y - 12, QStringLiteral("DROP-DOWN LISTS  (ShowType 0 .. 8; dropped; disabled)"));
    // ShowType 0 to 7, each with a sample value; the ShowType 8 list is placed after this loop.
    const struct { int showType; int value; } lists[] = {{0, 0}, {1, 1}, {2, 4}, {3, 2}, {4, 1}, {5, 2}, {6, 2}, {7, 1}};
    int cx = x;
    for (const auto& l : lists) {
        auto* c = new MComboBox(skin_, this);
        c->ReadProperties(L({{"ShowType", l.showType}}));
        c->setHiddenFlags(&hidden_);
        c->setValue(l.value);
        c->move(cx, y);
        caption(cx, y + 36, QStringLiteral("ShowType %1").arg(l.showType));
        // Each list advances by its actual width plus a 22 px gap, as the show types differ in
        // width; the ShowType 8 list continues from the final cx.
        cx += c->width() + 22;
    }
    // Unlike the eight lists before it, this one gets no hidden-flag table.
    auto* bt = new MComboBox(skin_, this);
    bt->ReadProperties(L({{"ShowType", 8}}));
    bt->setShowType(8);
    bt->setValue(4);
    bt->move(cx, y);
    caption(cx, y + 36, QStringLiteral("ShowType 8"));
    // Second row, 62 px lower: a list disabled through the Enabled property, then one bound to the
    // locked address with the hidden flags attached.
    auto* off = new MComboBox(skin_, this);
    off->ReadProperties(L({{"ShowType", 0}, {"Enabled", false}}));
    off->move(x, y + 62);
    caption(x, y + 98, QStringLiteral("disabled (veil)"));
    auto* hiddenList = new MComboBox(skin_, this);
    hiddenList->ReadProperties(L({{"ShowType", 4}}));
    hiddenList->setHiddenFlags(&hidden_);
    hiddenList->setAddr(2999);
    hiddenList->move(x + 170, y + 62);
    caption(x + 170, y + 98, QStringLiteral("locked"));
    // Kept in a member because prepare() opens it and screenshot() draws its floating list.
    dropped_ = new MComboBox(skin_, this);
    dropped_->ReadProperties(L({{"ShowType", 3}, {"SpecialFeature", "RevSelect"}}));
    dropped_->setValue(3);
    dropped_->move(x + 290, y + 62);
    caption(x + 390, y + 76, QStringLiteral("\u2190 dropped: the highlight follows the pointer"));
}

void GalleryWindow::buildButtons(int x, int y)
{
    heading(x, y - 12, QStringLiteral("BUTTONS  (MBtnFlag: state images, locked and disabled substitutions)"));
    struct Sample {
        const char* images;
        int action;
        int value;
        bool locked;
        bool enabled;
    };
    // First row: tabs spaced by width plus 4 px. Only the first has Value 1, and only the last
    // uses ActionType 1.
    const Sample tabs[] = {{"158,159", 2, 1, false, true}, {"160,161", 2, 0, false, true},
                           {"162,163", 2, 0, false, true}, {"164,165", 2, 0, false, true},
                           {"166,167", 2, 0, false, true}, {"170,171", 2, 0, false, true},
                           {"168,169", 2, 0, false, true}, {"172,173", 2, 0, false, true},
                           {"174,175", 1, 0, false, true}};
    int cx = x;
    for (const Sample& s : tabs) {
        auto* b = new MBtnFlag(skin_, this);
        b->ReadProperties(L({{"PngIndexStr", s.images}, {"ActionType", s.action}, {"Value", s.value}}));
        b->move(cx, y);
        cx += b->width() + 4;
    }
    // Several image sets are shown at Value 0 and 1. The locked copies are bound to the locked
    // address in the loop below, and the last one is disabled through Enabled.
    const struct { Sample s; const char* text; } rows[] = {
        {{"142,143", 0, 0, false, true}, "mute off"},   {{"142,143", 0, 1, false, true}, "mute on"},
        {{"142,143", 0, 1, true, true}, "locked"},      {{"292,293", 0, 0, false, true}, "master"},
        {{"292,293", 0, 1, false, true}, "muted"},      {{"380,381", 3, 0, false, true}, "switch"},
        {{"380,381", 3, 1, false, true}, "switch"},     {{"380,381", 3, 1, true, true}, "locked"},
        {{"379,378", 0, 1, false, true}, "on"},         {{"379,378", 0, 0, false, true}, "off"},
        {{"379,378", 0, 1, true, true}, "locked"},      {{"218,219", 0, 1, false, true}, "option"},
        {{"218,219", 0, 0, false, true}, ""},           {{"312,313", 0, 0, false, true}, "Profession"},
        {{"312,313", 0, 1, false, true}, "selected"},   {{"312,313", 0, 0, false, false}, "disabled"},
    };
    cx = x;
    int cy = y + 48;
    // Each button is centred in a 30 px band, so a 20 px tall one drops 5 px. It advances by at
    // least 44 px plus 26, so narrow buttons still leave room for their captions.
    for (const auto& r : rows) {
        auto* b = new MBtnFlag(skin_, this);
        b->ReadProperties(L({{"PngIndexStr", r.s.images}, {"ActionType", r.s.action}, {"Value", r.s.value},
                             {"Enabled", r.s.enabled}}));
        b->setHiddenFlags(&hidden_);
        if (r.s.locked)
            b->setAddr(2999);
        b->move(cx, cy + (30 - b->height()) / 2);
        caption(cx, cy + 44, QString::fromLatin1(r.text));
        cx += std::max(b->width(), 44) + 26;
    }
    const struct { Sample s; const char* text; } tools[] = {
        {{"190,191", 0, 0, false, true}, "Bypass"},   {{"190,191", 0, 1, false, true}, "engaged"},
        {{"188,189", 1, 0, false, true}, "Reset"},    {{"188,189", 1, 1, false, true}, "pressed"},
        {{"194,195", 1, 0, false, true}, "undo"},     {{"192,193", 1, 1, false, true}, "redo"},
        {{"284,285", 1, 0, false, true}, "Mode Copy"}, {{"315,314", 1, 0, false, true}, "Mic Copy"},
        {{"282,283", 2, 1, false, true}, "Sing"},     {{"280,281", 2, 1, false, true}, "Disc"},
        {{"298,299", 0, 0, false, true}, "Manual"},   {{"296,297", 0, 1, false, true}, "Auto"},
        {{"286,287", 2, 1, false, true}, "effect view"},
        {{"240,241,242,243,244,245,246,247,248,249,250", 2, 7, false, true}, "key"},
    };
    cx = x;
    cy = y + 112;
    // Centred in a 31 px band and spaced by width plus 16; these buttons get no hidden-flag table.
    for (const auto& r : tools) {
        auto* b = new MBtnFlag(skin_, this);
        b->ReadProperties(L({{"PngIndexStr", r.s.images}, {"ActionType", r.s.action}, {"Value", r.s.value}}));
        b->move(cx, cy + (31 - b->height()) / 2);
        caption(cx, cy + 44, QString::fromLatin1(r.text));
        cx += b->width() + 16;
    }
    // One three-image button shown at Value 2, 0 and 1.
    const struct { int value; const char* text; } links[] = {{2, "offline"}, {0, "searching"}, {1, "online"}};
    cx = x;
    cy = y + 172;
    for (const auto& l : links) {
        auto* b = new MBtnFlag(skin_, this);
        b->ReadProperties(L({{"PngIndexStr", "361,362,359"}, {"ActionType", 2}, {"Value", l.value}}));
        b->move(cx, cy);
        caption(cx, cy + 40, QString::fromLatin1(l.text));
        cx += b->width() + 16;
    }
    // These continue the link row, since cx is not reset after the link buttons.
    const char* windowButtons[] = {"110", "216,217", "208,209"};
    for (const char* images : windowButtons) {
        auto* b = new MBtnFlag(skin_, this);
        b->ReadProperties(L({{"PngIndexStr", images}, {"ActionType", 1}}));
        b->move(cx, cy);
        cx += b->width() + 16;
    }
}

void GalleryWindow::buildProgress(int x, int y)
{
    heading(x, y - 12, QStringLiteral("PROGRESS BAR  (C_ProgressBar, 673 px)"));
    auto* bar = new C_ProgressBar(this);
    bar->setGeometry(x, y, 673, 25);
    bar->setValue(40);
}

// Runs BkGround_Init(false) on every SkinnedControl child; findChildren searches recursively, so
// nested controls are included.
void GalleryWindow::prepare()
{
    for (SkinnedControl* c : findChildren<SkinnedControl*>())
        c->BkGround_Init(false);
    // Drop the sample list the way a click does.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), dropped_->mapToGlobal(QPointF(20, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Press then release at local (20, 10), with the matching screen point; sendEvent delivers
    // each event at once and in this order.
    QApplication::sendEvent(dropped_, &press);
    // The release reports NoButton as the buttons still held, as a real button release does.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 10), dropped_->mapToGlobal(QPointF(20, 10)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dropped_, &release);
    // Highlights the second entry, so the still picture shows the hover look without a pointer.
    dropped_->dropList()->setHighlighted(1);
}

// grab() renders only this widget, so the floating list is painted onto the copy separately.
QPixmap GalleryWindow::screenshot()
{
    QPixmap shot = grab();
    QPainter p(&shot);
    ComboDropList* list = dropped_->dropList();
    // The list's top-left in screen coordinates minus the window's screen origin gives its place
    // in the shot; with the window at (0, 0), as main puts it, the list is drawn where it sits on
    // screen. Nothing is added while the list is hidden.
    if (list->isVisible())
        p.drawPixmap(list->geometry().topLeft() - mapToGlobal(QPoint(0, 0)), list->grab());
    return shot;
}

void GalleryWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A vertical gradient over the full height, then the queued headings and captions drawn on
    // top.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1b, 0x1e, 0x23));
    g.setColorAt(1, QColor(0x12, 0x14, 0x18));
    p.fillRect(rect(), g);
    QFont headingFont;
    headingFont.setFamilies(LatinFaces());
    headingFont.setPixelSize(11);
    headingFont.setBold(true);
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    QFont captionFont;
    captionFont.setFamilies(LatinFaces());
    captionFont.setPixelSize(10);
    // drawText with a point puts the text's baseline at c.at, so each queued y is a baseline;
    // headings use an 11 px bold, letter-spaced font in a brighter colour.
    for (const Caption& c : captions_) {
        p.setFont(c.heading ? headingFont : captionFont);
        p.setPen(c.heading ? QColor(0x79, 0xbd, 0xff) : QColor(0x8c, 0x93, 0x9c));
        p.drawText(c.at, c.text);
    }
}
