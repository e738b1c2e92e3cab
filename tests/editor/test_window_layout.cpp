/*
 * Reads the main window's layout files and checks them against page control tables written out
 * here: every control present once, with its container, address and slider, list or button
 * settings. Each container's controls must have their natural sizes and lie inside the area or
 * parked below it, band strips must sit at fixed places, nothing may overlap and labels may cover
 * controls only where allowed. Further tests check the tag binding against the parameter store's
 * groups and kinds, the reader's defaults and error messages, and that reading ahead on a worker
 * yields the same layout. initTestCase reads and binds the layout once and builds the table rows
 * that the data functions then iterate.
 */
#include "common/Rounding.h"
#include "editor/MainWindowGeometry.h"
#include "editor/PageBackground.h"
#include "editor/WindowLayout.h"
#include "editor/WindowLayoutReadAhead.h"
#include "model/ParamStore.h"

#include <QTest>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

using namespace vt;

namespace {

// One control of the main window as the page control tables give it.
struct Expect {
    // The defaults describe a shown, unmuted slider with no address; each helper below sets only
    // the fields of its kind, so a list or button row keeps the unused slider defaults.
    const char* name = "";
    int index = -1;
    ControlKind kind = ControlKind::Slider;
    const char* container = "";
    int addr = -1;       // Addr after BindTags
    int bare = -1;       // the tag read as a bare number (output mutes)
    int type = 0;        // slider: ScrollBarType, ValueType, MaxValue, HScrollSize
    int vt = 0;
    int max = 80;
    int hs = 0;
    bool shown = true;   // TVisible
    int mute = 0;        // MuteRAMindex
    int style = 0;       // EQNormalStyle
    int view = -1;       // effect view of a page-3 band strip
    int show = 0;        // list ShowType
    const char* feature = "";  // list / button SpecialFeature ("0" when the table names none)
    int action = 3;      // button ActionType, PNGIndexStr
    const char* images = "142,143";
};

// Maps page numbers 0 to 7 to their container names; every caller in this file passes a page in
// that range.
const char* Page(int n)
{
    static const char* names[] = {"PictureMode_0", "PictureMode_1", "PictureMode_2", "PictureMode_3",
                                  "PictureMode_4", "PictureMode_5", "PictureMode_6", "PictureMode_7"};
    return names[n];
}

Expect Slider(int index, int page, int addr, int type, int vt, int max, int hs = 0)
{
    Expect e;
    e.name = "MyScrollBar";
    e.index = index;
    // A negative page puts the slider in Picture2, the container the table rows use for the top
    // strip.
    e.container = page < 0 ? "Picture2" : Page(page);
    e.addr = addr;
    e.type = type;
    e.vt = vt;
    e.max = max;
    e.hs = hs;
    return e;
}

Expect Hidden(Expect e)
{
    e.shown = false;
    return e;
}

Expect Muted(Expect e, int mute)
{
    e.mute = mute;
    return e;
}

Expect List(int index, int page, int addr, int show, const char* feature = "0")
{
    Expect e;
    e.name = "MyComboBox";
    e.index = index;
    e.kind = ControlKind::List;
    e.container = Page(page);
    e.addr = addr;
    e.show = show;
    e.feature = feature;
    return e;
}

Expect Button(const char* name, int index, const char* container, int action, const char* images, int addr = -1)
{
    Expect e;
    e.name = name;
    e.index = index;
    e.kind = ControlKind::Button;
    e.container = container;
    e.addr = addr;
    e.action = action;
    e.images = images;
    e.feature = "0";
    return e;
}

// Adds one band strip per index from first to last, with consecutive addresses from firstAddr:
// Strips(r, 3, 17, 0, 0, 1) gives indices 3..17 the addresses 0..14. Every strip is type 1 with
// ValueType 15 and MaxValue 360.
void Strips(std::vector<Expect>& rows, int first, int last, int firstAddr, int page, int style = 0, int view = -1)
{
    for (int i = first; i <= last; ++i) {
        Expect e = Slider(i, page, firstAddr + i - first, 1, 15, 360);
        e.style = style;
        e.view = view;
        rows.push_back(e);
    }
}

// The page control tables, row by row.
std::vector<Expect> TableRows()
{
    std::vector<Expect> r;
    // Top strip and tool strip.
    for (int k = 0; k < 3; ++k) {
        // Top-strip sliders 0..2 take the addresses 2560..2562 and the mute entries 2593..2595.
        r.push_back(Muted(Slider(k, -1, 2560 + k, 6, 0, 80), 2593 + k));
        r.push_back(Button("SingleMute", k, "Picture2", 0, "292,293"));
    }
    r.push_back(Button("cmdConnectStatus", -1, "Picture2", 2, "361,362,359"));
    r.push_back(Button("MBtnFlag1", -1, "Picture2", 2, "110"));
    const char* tabs[] = {"158,159", "160,161", "162,163", "164,165", "166,167", "170,171", "168,169", "172,173"};
    for (int n = 0; n < 8; ++n)
        r.push_back(Button("cmdPage", n, "Picture2", 2, tabs[n]));
    r.push_back(Button("cmdRecordPage", -1, "Picture2", 1, "174,175"));
    r.push_back(Button("cmdByPass", -1, "Picture4", 0, "190,191"));
    r.push_back(Button("cmdReset", -1, "Picture4", 1, "188,189"));
    r.push_back(Button("cmdUndo", -1, "Picture4", 1, "194,195"));
    r.push_back(Button("cmdRedo", -1, "Picture4", 1, "192,193"));
    // The form has ActionType 5, which never raises Click; the key menu needs the click.
    r.push_back(Button("cmdTone", -1, "Picture4", 2, "240,241,242,243,244,245,246,247,248,249,250"));
    r.push_back(Button("cmdModeCopy", -1, "Picture4", 1, "284,285"));
    r.push_back(Button("MBtnFlag3", -1, "Picture4", 1, "315,314"));
    r.push_back(Button("cmdBassMode", 0, "Picture4", 2, "282,283"));
    r.push_back(Button("cmdBassMode", 1, "Picture4", 2, "280,281"));
    r.push_back(Button("cmdBassAutoControl2", 0, "Picture4", 0, "298,299"));
    r.push_back(Button("cmdBassAutoControl2", 1, "Picture4", 0, "296,297"));
    r.push_back(Button("cmdMinForm", -1, "frmEQ", 1, "216,217"));
    r.push_back(Button("cmdExit", -1, "frmEQ", 1, "208,209"));

    // Page 0, Music.
    Strips(r, 3, 17, 0, 0, 1);
    r.push_back(Slider(126, 0, 15, 2, 13, 143, 1));
    r.push_back(Slider(183, 0, 16, 2, 16, 64, 1));
    r.push_back(List(6, 0, 17, 7));

    // Pages 1 and 2, microphones.
    struct Mic {
        int page, hpf, hpfMax, stripsFirst, comp[4], vol;
        bool volShown;
        const char* option;
    };
    for (const Mic& m : {Mic{1, 33, 143, 18, {125, 127, 124, 123}, 181, false, "OptionFBX"},
                         Mic{2, 34, 148, 35, {153, 156, 154, 155}, 182, true, "OptionFBX2"}}) {
        // Each microphone page's addresses start at page * 256: page 1 puts the high-pass at 256,
        // the strips at 257..271, the four compressor sliders at 272..275 and the volume at 276.
        const int g = m.page * 256;
        r.push_back(Slider(m.hpf, m.page, g, 2, 13, m.hpfMax, 2));
        Strips(r, m.stripsFirst, m.stripsFirst + 14, g + 1, m.page);
        r.push_back(Slider(m.comp[0], m.page, g + 16, 2, 2, 400));
        r.push_back(Slider(m.comp[1], m.page, g + 17, 2, 3, 180));
        r.push_back(Slider(m.comp[2], m.page, g + 18, 2, 4, 199));
        r.push_back(Slider(m.comp[3], m.page, g + 19, 2, 5, 199));
        const Expect vol = Slider(m.vol, m.page, g + 20, 2, 10, 150, 3);
        // Only page 2's volume slider is shown; page 1's is listed as hidden.
        r.push_back(m.volShown ? vol : Hidden(vol));
        for (int k = 0; k < 4; ++k) {
            // Page 1's option buttons are bound to 277, page 2's stay unbound.
            Expect o = Button(m.option, k, Page(m.page), 2, "218,219", m.page == 1 ? 277 : -1);
            o.kind = ControlKind::Option;
            r.push_back(o);
        }
    }

    // Page 3, Effect.
    r.push_back(Slider(143, 3, 768, 2, 0, 60, 2));
    r.push_back(Slider(144, 3, 769, 2, 0, 260, 2));
    r.push_back(Slider(146, 3, 770, 2, 7, 89, 2));
    r.push_back(Slider(145, 3, 771, 2, 6, 63, 2));
    r.push_back(Slider(184, 3, 772, 2, 0, 50, 2));
    // Two sliders share address 772 here: 184 shown and 148 hidden.
    r.push_back(Hidden(Slider(148, 3, 772, 2, 0, 50, 2)));
    r.push_back(Slider(147, 3, 773, 2, 8, 100, 2));
    r.push_back(Slider(141, 3, 774, 2, 1, 142, 4));
    r.push_back(Slider(142, 3, 775, 2, 6, 63, 4));
    Strips(r, 157, 161, 776, 3, 0, 0);
    r.push_back(Slider(135, 3, 781, 2, 1, 142, 4));
    r.push_back(Slider(140, 3, 782, 2, 6, 63, 4));
    r.push_back(Hidden(Slider(128, 3, 783, 2, 6, 14000, 2)));
    r.push_back(Slider(139, 3, 784, 2, 0, 60, 2));
    r.push_back(Hidden(Slider(136, 3, 785, 2, 0, 250, 2)));
    r.push_back(Hidden(Slider(129, 3, 786, 2, 6, 14000, 2)));
    r.push_back(Hidden(Slider(137, 3, 787, 2, 0, 250, 2)));
    r.push_back(Slider(138, 3, 788, 2, 14, 900, 2));
    r.push_back(Hidden(Slider(130, 3, 789, 2, 6, 14000, 2)));
    r.push_back(Hidden(Slider(133, 3, 790, 6, 9, 50)));
    r.push_back(Hidden(Slider(134, 3, 791, 6, 7, 89)));
    r.push_back(Hidden(Slider(131, 3, 792, 2, 0, 80, 2)));
    r.push_back(Hidden(Slider(132, 3, 793, 2, 0, 80, 2)));
    Strips(r, 162, 166, 794, 3, 0, 1);
    Strips(r, 167, 171, 799, 3, 0, 2);
    r.push_back(Hidden(Slider(173, 3, 804, 7, 10, 150)));
    r.push_back(Hidden(Slider(174, 3, 805, 7, 10, 150)));
    r.push_back(Slider(177, 3, 806, 2, 10, 150, 3));
    r.push_back(Slider(178, 3, 807, 2, 10, 150, 3));
    r.push_back(Slider(179, 3, 808, 2, 10, 150, 3));
    r.push_back(Slider(180, 3, 809, 2, 10, 150, 3));
    r.push_back(List(5, 3, 810, 3, "RevSelect"));
    r.push_back(Button("Command3", 0, Page(3), 2, "289,288"));
    r.push_back(Button("Command3", 1, Page(3), 2, "287,286"));
    r.push_back(Button("Command3", 2, Page(3), 2, "291,290"));
    Expect profession = Button("MBtnFlag2", -1, Page(3), 1, "312,313");
    profession.feature = "DisabledRefresh";
    r.push_back(profession);

    // Pages 4 .. 6, outputs: mix volumes, volumes with mutes, type list, frequency, strips,
    // compressor, delays, hidden slider.
    struct Output {
        int page, mix[4];
        std::vector<int> vols;
        int list;
        const char* listFeature;
        int freq, stripsFirst, strips, comp[4];
        std::vector<int> delays;
        int hidden, firstMute, muteIndex;
    };
    const Output outputs[] = {
        {4, {60, 61, 63, 62}, {68, 69}, 0, "10", 67, 50, 10, {64, 152, 65, 66}, {70, 71}, 175, 2576, 0},
        {5, {79, 80, 82, 81}, {87, 88}, 1, "7", 86, 72, 7, {83, 151, 84, 85}, {89, 90}, 176, 2578, 2},
        {6, {98, 99, 101, 100}, {106}, 2, "7", 105, 91, 7, {102, 150, 103, 104}, {107}, 172, 2580, 4},
    };
    for (const Output& o : outputs) {
        // Addresses run on from page * 256 in the order the rows are pushed; for page 4 that is
        // mix 1024..1027, volumes 1028 and 1029 with mutes 2576 and 2577, list 1030, frequency
        // 1031, strips 1032..1041, compressor 1042..1045, delays 1046 and 1047, hidden slider
        // 1048.
        int a = o.page * 256;
        for (int i : o.mix)
            r.push_back(Slider(i, o.page, a++, 2, 10, 150, 3));
        for (std::size_t k = 0; k < o.vols.size(); ++k) {
            r.push_back(Muted(Slider(o.vols[k], o.page, a++, 2, 0, 80, 2), o.firstMute + int(k)));
            // The output mute buttons have no address; their tag is read as a bare number equal to
            // the mute entry of the volume beside them.
            Expect mute = Button("MyMute", o.muteIndex + int(k), Page(o.page), 0, "142,143");
            mute.bare = o.firstMute + int(k);
            r.push_back(mute);
        }
        r.push_back(List(o.list, o.page, a++, 1, o.listFeature));
        r.push_back(Slider(o.freq, o.page, a++, 2, 13, 143, 2));
        Strips(r, o.stripsFirst, o.stripsFirst + o.strips - 1, a, o.page);
        // Strips does not advance a, so a is moved past the strips here before the compressor rows
        // take their addresses.
        a += o.strips;
        r.push_back(Slider(o.comp[0], o.page, a++, 2, 12, 400));
        r.push_back(Slider(o.comp[1], o.page, a++, 2, 3, 180));
        r.push_back(Slider(o.comp[2], o.page, a++, 2, 4, 199));
        r.push_back(Slider(o.comp[3], o.page, a++, 2, 5, 199));
        for (int i : o.delays)
            r.push_back(Slider(i, o.page, a++, 2, 11, 100, 2));
        r.push_back(Hidden(Slider(o.hidden, o.page, a++, 7, 10, 150)));
    }

    // Page 7, Sub.
    r.push_back(Slider(113, 7, 1792, 2, 10, 150, 3));
    r.push_back(Slider(114, 7, 1793, 2, 10, 150, 3));
    r.push_back(Hidden(Slider(120, 7, 1794, 7, 10, 150)));
    r.push_back(Muted(Slider(121, 7, 1795, 2, 0, 80, 2), 2581));
    r.push_back(Button("MyBTN", 0, Page(7), 4, "142,143", 1796));
    r.push_back(Button("MyBTN", 1, Page(7), 4, "142,143", 1797));
    r.push_back(Button("MyBTN", 2, Page(7), 3, "380,381", 1798));
    r.push_back(List(3, 7, 1799, 0, "5"));
    r.push_back(Slider(118, 7, 1800, 2, 13, 143, 2));
    r.push_back(List(4, 7, 1801, 0, "6"));
    r.push_back(Slider(119, 7, 1802, 2, 1, 142, 2));
    Strips(r, 108, 112, 1803, 7, 1);
    r.push_back(Slider(115, 7, 1808, 2, 12, 400));
    r.push_back(Slider(149, 7, 1809, 2, 3, 180));
    r.push_back(Slider(116, 7, 1810, 2, 4, 199));
    r.push_back(Slider(117, 7, 1811, 2, 5, 199));
    r.push_back(Slider(122, 7, 1812, 2, 11, 100, 2));
    // The object indices are out of order, but their addresses run 1813..1817 in list order.
    const int objects[] = {3, 4, 6, 5, 7};
    for (int k = 0; k < 5; ++k)
        r.push_back(Button("MyBTN", objects[k], Page(7), 0, "378,379", 1813 + k));
    Expect subMute = Button("MyMute", 5, Page(7), 0, "142,143");
    subMute.bare = 2581;
    r.push_back(subMute);
    r.push_back(Button("cmdBassAutoControl", -1, Page(7), 3, "142,143"));
    return r;
}

// Builds the lookup key for a control: the name alone when it has no index, otherwise name(index),
// such as cmdPage(3).
QString Key(const QString& name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// Skin image sizes of the button faces in use.
const std::map<int, QSize> kFirstImageSize = {
    {110, {100, 30}}, {142, {24, 20}}, {292, {24, 20}}, {361, {102, 27}}, {190, {71, 22}}, {188, {71, 22}},
    {194, {23, 22}}, {192, {23, 22}}, {240, {58, 22}}, {284, {71, 22}}, {315, {71, 22}}, {282, {38, 22}},
    {280, {38, 22}}, {298, {38, 22}}, {296, {38, 22}}, {216, {23, 24}}, {208, {24, 24}}, {218, {16, 16}},
    {380, {74, 17}}, {378, {29, 27}}, {289, {72, 31}}, {287, {72, 31}}, {291, {72, 31}}, {312, {67, 29}},
    {158, {104, 33}}, {160, {104, 33}}, {162, {104, 33}}, {164, {104, 33}}, {166, {104, 33}}, {170, {104, 33}},
    {168, {104, 33}}, {172, {104, 33}}, {174, {104, 33}},
};

// The size a control gives itself: slider by type and layout, list by ShowType, button by
// its first image.
QSize NaturalSize(const ControlSpec& c)
{
    // Slider sizes: type 1 is 43 wide and 178 high plus 46 per EQNormalStyle, so style 1 gives 43
    // x 224; type 2 takes its size from the table by HScrollSize 0..4; types 6 and 7 are fixed;
    // any other type gets an empty size that no placed rect matches.
    switch (c.kind) {
    case ControlKind::Slider:
        switch (c.ScrollBarType) {
        case 1: return {43, 178 + 46 * c.EQNormalStyle};
        case 2: {
            const QSize sizes[] = {{150, 40}, {150, 40}, {170, 30}, {180, 26}, {180, 30}};
            return sizes[c.HScrollSize];
        }
        case 6: return {182, 28};
        case 7: return {174, 25};
        default: return {};
        }
    case ControlKind::List:
        return c.ShowType <= 1 ? QSize(138, 21) : QSize(87, 20);
    case ControlKind::Button:
    case ControlKind::Option: {
        // Only the first image number of PNGIndexStr counts: "292,293" looks up 292 and gives 24 x
        // 20; a number missing from the map gives an empty size, so the size check fails for that
        // control.
        const auto it = kFirstImageSize.find(c.PNGIndexStr.section(QLatin1Char(','), 0, 0).toInt());
        return it == kFirstImageSize.end() ? QSize() : it->second;
    }
    }
    return {};
}

// Controls the tables place outside the visible area: hidden sliders draw nothing, so they
// sit below their page with the two spare buttons of page 7. The auto control switch of
// page 7 is one the user needs: it lies inside its page.
bool Parked(const ControlSpec& c)
{
    // MyBTN indices 0 and 1 are the two spare buttons of page 7; the auto control switch is
    // cmdBassAutoControl, a different name, so it is not parked.
    return !c.TVisible || (c.name == QLatin1String("MyBTN") && c.index <= 1);
}

// Band strip places of the start-up rows and of the effect views, from twips.
QPoint StripPlace(int i)
{
    struct Row {
        int first, last, top, step, offset;
    };
    // Each row gives an index range, a top in twips, and the step and offset of the left edge in
    // twips; the pixel place divides both by 15. For strip 3: (760 * 3 - 1820) / 15 = 30.67 and
    // 220 / 15 = 14.67, each passed through RoundToInt.
    const Row rows[] = {{3, 17, 220, 760, 1820},    {18, 32, 132, 755, 12960},   {35, 49, 132, 755, 25795},
                        {50, 59, 210, 753, 37190},  {72, 78, 180, 760, 53150},   {91, 97, 180, 760, 67590},
                        {108, 112, 350, 763, 81684}, {157, 161, 820, 754, 117808}, {162, 166, 820, 754, 121578},
                        {167, 171, 820, 754, 125348}};
    for (const Row& row : rows)
        if (i >= row.first && i <= row.last)
            return QPoint(RoundToInt((row.step * i - row.offset) / 15.0), RoundToInt(row.top / 15.0));
    // An index in no row gives (-1, -1), where no placed rect starts.
    return {-1, -1};
}

// HScrollSize 0 and 1 carry their name and unit in the band above the track, either side
// of the value box; no other control has room for a label inside.
bool LabelMayCover(const ControlSpec& c, const QRect& control, const QRect& label)
{
    if (c.kind != ControlKind::Slider || c.ScrollBarType != 2 || c.HScrollSize > 1)
        return false;
    const QRect band(control.x(), control.y(), control.width(), 15);
    // The value box starts 66 px in for HScrollSize 0 and 37 px in for 1, and is 35 x 13; a label
    // passes only if it lies wholly in the top 15 px band and misses that box.
    const QRect valueBox(control.x() + (c.HScrollSize == 0 ? 66 : 37), control.y(), 35, 13);
    return band.contains(label) && !label.intersects(valueBox);
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

    WindowLayout layout;
    // Filled in initTestCase, which QtTest runs before any _data function reads it.
    std::vector<Expect> rows;

private slots:
    void initTestCase()
    {
        QString error;
        // ReadWindowLayout reports a failure through the error string, which QVERIFY2 prints.
        QVERIFY2(ReadWindowLayout(WindowLayoutFolder("frmEQ"), &layout, &error), qPrintable(error));
        // BindTags fills each control's Addr from its Tag; every later address check relies on
        // this having run.
        BindTags(layout);
        rows = TableRows();
        // Exactly the tables' controls: nothing missing (checked per row), nothing extra.
        QSet<QString> expected;
        for (const Expect& e : rows)
            expected << Key(e.name, e.index);
        // Equal sizes mean no two table rows share a key, so each row stands for one control; the
        // loop then fails any layout control that has no row, while missing controls are caught
        // per row in controlsMatchTheTables.
        QCOMPARE(expected.size(), int(rows.size()));
        for (const ControlSpec* c : layout.allControls())
            QVERIFY2(expected.contains(Key(c->name, c->index)), qPrintable(c->displayName() + " is in no table"));
    }

    void controlsMatchTheTables_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < rows.size(); ++i)
            QTest::addRow("%s", qPrintable(Key(rows[i].name, rows[i].index))) << int(i);
    }

    void controlsMatchTheTables()
    {
        QFETCH(int, row);
        const Expect& e = rows[std::size_t(row)];
        const ControlSpec* c = layout.control(e.name, e.index);
        QVERIFY2(c, "missing from the layout");
        QCOMPARE(c->container, QString(e.container));
        QCOMPARE(int(c->kind), int(e.kind));
        QCOMPARE(c->Addr, e.addr);
        // Rows with a bare number have their Tag parsed as a plain number rather than bound to an
        // address.
        if (e.bare >= 0) {
            double number = 0;
            QVERIFY(ParseTagNumber(c->Tag, &number));
            QCOMPARE(int(number), e.bare);
        }
        // Any non-slider row with neither an address nor a bare number must carry the Tag
        // "Button".
        if (e.addr < 0 && e.bare < 0 && e.kind != ControlKind::Slider)
            QCOMPARE(c->Tag, QString("Button"));
        switch (e.kind) {
        case ControlKind::Slider:
            QCOMPARE(c->ScrollBarType, e.type);
            QCOMPARE(c->ValueType, e.vt);
            QCOMPARE(c->MaxValue, e.max);
            QCOMPARE(c->HScrollSize, e.hs);
            QCOMPARE(c->TVisible, e.shown);
            QCOMPARE(c->MuteRAMindex, e.mute);
            QCOMPARE(c->EQNormalStyle, e.style);
            QCOMPARE(c->effectView, e.view);
            if (e.type == 1)  // the page artwork labels the strips, not a plate
                QCOMPARE(c->LabelID, 0);
            break;
        case ControlKind::List:
            QCOMPARE(c->ShowType, e.show);
            QCOMPARE(c->SpecialFeature, QString(e.feature));
            break;
        case ControlKind::Button:
        case ControlKind::Option:
            QCOMPARE(c->ActionType, e.action);
            QCOMPARE(c->PNGIndexStr, QString(e.images));
            QCOMPARE(c->SpecialFeature, QString(e.feature));
            break;
        }
    }

    // The echo and reverb low cuts are high-pass filters and their high cuts low-pass
    // filters: each slider's own label (the nearest one above it or to its left) names
    // it as a cut, never as the opposite filter.
    void effectCutsAreLabelledAsCuts_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("text");
        QTest::newRow("echo low cut") << 141 << "Low Cut";
        QTest::newRow("echo high cut") << 142 << "High Cut";
        QTest::newRow("reverb low cut") << 135 << "Low Cut";
        QTest::newRow("reverb high cut") << 140 << "High Cut";
    }
    void effectCutsAreLabelledAsCuts()
    {
        QFETCH(int, slider);
        QFETCH(QString, text);
        const ControlSpec* c = layout.control(QStringLiteral("MyScrollBar"), slider);
        QVERIFY(c);
        const QRect r = c->rect;
        const ContainerLayout* page = layout.page(3);
        const LayoutLabel* nearest = nullptr;
        int best = 0;
        for (const LayoutLabel& l : page->labels) {
            // Only labels of style Label count, starting no further right than the slider's left
            // edge, with a top from 20 px above the slider down to its bottom.
            if (l.x > r.x() || l.y > r.bottom() || l.y < r.y() - 20 || l.style != LabelStyle::Label)
                continue;
            // The distance adds the horizontal gap to the vertical offset: a label 30 px to the
            // left and 10 px above scores 40. On a tie the label found first stays, since only a
            // strictly smaller distance replaces it.
            const int distance = (r.x() - l.x) + std::abs(r.y() - l.y);
            if (!nearest || distance < best) {
                nearest = &l;
                best = distance;
            }
        }
        QVERIFY(nearest);
        QCOMPARE(nearest->text, text);
    }

    void containersAreClearAndAligned_data()
    {
        QTest::addColumn<QString>("container");
        // One data row per container of the layout read in initTestCase.
        for (const ContainerLayout& k : layout.containers)
            QTest::addRow("%s", qPrintable(k.name)) << k.name;
    }

    void containersAreClearAndAligned()
    {
        QFETCH(QString, container);
        const ContainerLayout& k = *layout.container(container);
        const QRect area(QPoint(0, 0), k.size);
        for (const QRect& panel : k.panels)
            QVERIFY2(area.contains(panel), qPrintable(QStringLiteral("panel %1,%2").arg(panel.x()).arg(panel.y())));

        for (const ControlSpec& c : k.controls) {
            // placedRect takes the container width so that a control given by fromRight resolves
            // to an x; readerFillsDefaults shows 100 - 9 = 91.
            const QRect r = c.placedRect(k.size.width());
            const QString name = c.displayName();
            QVERIFY2(r.size() == NaturalSize(c), qPrintable(name + " has not its own size"));
            // A parked control must start at or below the container's bottom yet stay within its
            // width.
            if (Parked(c))
                QVERIFY2(r.top() >= k.size.height() && r.left() >= 0 && r.right() < k.size.width(),
                         qPrintable(name + " should lie below the visible area"));
            else
                QVERIFY2(area.contains(r), qPrintable(name + " lies outside its container"));
            if (c.kind == ControlKind::Slider && c.ScrollBarType == 1)
                QVERIFY2(r.topLeft() == StripPlace(c.index), qPrintable(name + " is not in its band place"));
            for (const ControlSpec& d : k.controls) {
                // Controls of two different effect views, both set, are exempt from the overlap
                // check; a control with effectView -1 is checked against every other control.
                if (&d == &c || (c.effectView >= 0 && d.effectView >= 0 && c.effectView != d.effectView))
                    continue;
                QVERIFY2(!r.intersects(d.placedRect(k.size.width())), qPrintable(name + " overlaps " + d.displayName()));
            }
        }

        for (const LayoutLabel& label : k.labels) {
            const QRect t = LabelRect(label);
            QVERIFY2(area.contains(t), qPrintable(QStringLiteral("label \"%1\" leaves its container").arg(label.text)));
            for (const ControlSpec& c : k.controls) {
                const QRect r = c.placedRect(k.size.width());
                QVERIFY2(!t.intersects(r) || LabelMayCover(c, r, t),
                         qPrintable(QStringLiteral("label \"%1\" covers %2").arg(label.text, c.displayName())));
            }
        }

        // The tool strip's right-hand buttons keep their distances from the strip's edge.
        for (int i = 0; i < kStripButtonPlacementCount; ++i) {
            const QString n = QLatin1String(kStripButtonPlacements[i].name);
            // A placement name with an underscore is split at the last one into control name and
            // index, so "X_1" looks up X(1); a name without one is looked up without an index.
            const int cut = n.lastIndexOf(QLatin1Char('_'));
            const ControlSpec* c = cut < 0 ? layout.control(n) : layout.control(n.left(cut), n.mid(cut + 1).toInt());
            QVERIFY2(c, qPrintable(n));
            QCOMPARE(c->fromRight, kStripButtonPlacements[i].fromRight);
        }
    }

    void tagsBindToTheirPagesGroups()
    {
        ParamStore store;
        // BuildDefaults fills the table whose defined flags and kinds the bound addresses are
        // checked against below.
        store.BuildDefaults();
        for (const ControlSpec* c : layout.allControls()) {
            const QString name = c->displayName();
            const int page = layout.container(c->container)->page;
            if (c->Addr < 0) {
                // Unbound: "Button", or a bare output mute number read by its handler.
                QVERIFY2(c->Tag == QLatin1String("Button") || c->name == QLatin1String("MyMute"), qPrintable(name));
                QCOMPARE(AddressFromTag(c->Tag), -1);
                continue;
            }
            QVERIFY2(IsSet(store.ParamTable[0][c->Addr].defined), qPrintable(name + " is bound to nothing"));
            // Controls of a container with a negative page must bind at or above kDeviceWideFirst;
            // page containers must stay inside their GroupRange entry.
            if (page < 0) {
                QVERIFY2(c->Addr >= kDeviceWideFirst, qPrintable(name));
            } else {
                const GroupBounds& g = store.GroupRange[std::size_t(page)];
                QVERIFY2(c->Addr >= g.first && c->Addr <= g.last, qPrintable(name + " is outside its page's group"));
            }
            // The tag's word names the kind of item it binds.
            const QString word = c->Tag.section(QLatin1Char(','), 0, 0);
            const int kind = store.ParamTable[0][c->Addr].kind;
            // Comparing two booleans makes each rule hold both ways: an EQ tag must bind a band
            // and a band must have an EQ tag, and likewise for the filter words and "Common"; only
            // the EQT rule for lists runs one way.
            QCOMPARE(word == QLatin1String("EQ"), kind == KindEqBand);
            QCOMPARE(word == QLatin1String("EQF") || word == QLatin1String("EQT"),
                     kind == KindHighPass || kind == KindLowPass);
            if (word == QLatin1String("EQT"))
                QCOMPARE(int(c->kind), int(ControlKind::List));
            QCOMPARE(word == QLatin1String("Common"), c->Addr >= 2560);
        }

        // The same binding on a window that exists.
        QWidget root;
        root.setProperty("Tag", "Button");
        std::map<QWidget*, const ControlSpec*> made;
        for (const ControlSpec* c : layout.allControls()) {
            auto* w = new QWidget(&root);
            w->setProperty("Tag", c->Tag);
            made[w] = c;
        }
        auto* untagged = new QWidget(&root);
        // The root and one widget per layout control carry a Tag and must all be counted; the
        // untagged widget must not be, and it gets no Addr property at all while the "Button" root
        // gets -1.
        QCOMPARE(BindTags(&root), int(made.size()) + 1);
        for (const auto& [w, c] : made)
            QCOMPARE(w->property("Addr").toInt(), c->Addr);
        QCOMPARE(root.property("Addr").toInt(), -1);
        QVERIFY(!untagged->property("Addr").isValid());
    }

    void readerFillsDefaults()
    {
        const QByteArray json = R"({"containers": [{"name": "P", "w": 100, "h": 50, "controls": [
            {"name": "F", "kind": "slider", "x": 1, "y": 2, "w": 3, "h": 4, "ValueType": 3, "MaxValue": 9},
            {"name": "S", "index": 7, "kind": "slider", "x": 1, "y": 2, "w": 3, "h": 4, "ScrollBarType": 2, "MaxValue": 0},
            {"name": "E", "kind": "slider", "x": 1, "y": 2, "w": 3, "h": 4, "ScrollBarType": 1, "ValueType": 2},
            {"name": "L", "kind": "list", "fromRight": 9, "y": 2, "w": 3, "h": 4},
            {"name": "B", "kind": "button", "x": 1, "y": 2, "w": 3, "h": 4, "Tag": "Group,7,&H15"}]}]})";
        WindowLayout l;
        QString error;
        QVERIFY2(ParseWindowLayout(json, "test", &l, &error), qPrintable(error));
        BindTags(l);
        const ControlSpec* fader = l.control("F");
        // Without ScrollBarType the slider is type 0, whose ValueType 10 and MaxValue 150 replace
        // the layout's 3 and 9.
        QCOMPARE(fader->ValueType, 10);  // type 0 ignores the layout's scale
        QCOMPARE(fader->MaxValue, 150);
        const ControlSpec* s = l.control("S", 7);
        QCOMPARE(s->ValueType, 0);
        QCOMPARE(s->MaxValue, 1);  // below 1 stores 1
        QCOMPARE(s->HScrollSize, 0);
        QCOMPARE(s->TVisible, true);
        QCOMPARE(s->LabelID, 105);
        QCOMPARE(s->MuteRAMindex, 0);
        QCOMPARE(s->Addr, -1);
        QCOMPARE(s->container, QString("P"));
        // Type 1 likewise forces ValueType 15 and MaxValue 360 whatever the layout gives.
        QCOMPARE(l.control("E")->ValueType, 15);
        QCOMPARE(l.control("E")->MaxValue, 360);
        const ControlSpec* list = l.control("L");
        QCOMPARE(list->ShowType, 0);
        QCOMPARE(list->SpecialFeature, QString("0"));
        // fromRight 9 in a 100-wide container puts x at 100 - 9 = 91; the control's own width is
        // not subtracted.
        QCOMPARE(list->placedRect(100).topLeft(), QPoint(91, 2));
        const ControlSpec* b = l.control("B");
        QCOMPARE(b->PNGIndexStr, QString("142,143"));
        QCOMPARE(b->ActionType, 3);
        QCOMPARE(b->Value, 0);
        QCOMPARE(b->SpecialFeature, QString("0"));
        QCOMPARE(b->Enabled, true);
        // B's Group tag is bound to 1813 by BindTags above, while S, which has no Tag, stayed at
        // -1.
        QCOMPARE(b->Addr, 1813);
    }

    void readerRejects_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // head and tail wrap one control list in a container named P, so each row shows only the
        // offending control; the source name "test" leads every message.
        const QByteArray head = R"({"containers": [{"name": "P", "w": 10, "h": 10, "controls": [)";
        const QByteArray tail = "]}]}";
        QTest::addRow("misspelt property")
            << head + R"({"name": "S", "kind": "slider", "x": 0, "y": 0, "w": 1, "h": 1, "HScrolSize": 2})" + tail
            << R"(test: S: unknown key "HScrolSize")";
        QTest::addRow("property of another kind")
            << head + R"({"name": "S", "index": 4, "kind": "slider", "x": 0, "y": 0, "w": 1, "h": 1, "ShowType": 2})" + tail
            << R"(test: S(4): unknown key "ShowType")";
        QTest::addRow("text for a number")
            << head + R"({"name": "S", "kind": "slider", "x": "5", "y": 0, "w": 1, "h": 1})" + tail
            << R"(test: S: "x" is not a whole number)";
        QTest::addRow("missing place")
            << head + R"({"name": "S", "kind": "list", "x": 0, "w": 1, "h": 1})" + tail << R"(test: S: "y" is missing)";
        QTest::addRow("both x and fromRight")
            << head + R"({"name": "S", "kind": "list", "x": 0, "fromRight": 4, "y": 0, "w": 1, "h": 1})" + tail
            << R"(test: S: needs exactly one of "x" and "fromRight")";
        QTest::addRow("unknown kind")
            << head + R"({"name": "S", "kind": "knob", "x": 0, "y": 0, "w": 1, "h": 1})" + tail
            << R"(test: S: "kind" has the unknown value "knob")";
        QTest::addRow("no kind")
            << head + R"({"name": "S", "x": 0, "y": 0, "w": 1, "h": 1})" + tail << R"(test: S: "kind" is missing)";
        QTest::addRow("control twice")
            << head + R"({"name": "S", "kind": "list", "x": 0, "y": 0, "w": 1, "h": 1},
                         {"name": "S", "kind": "list", "x": 5, "y": 0, "w": 1, "h": 1})" + tail
            << "test: control S appears twice";
        QTest::addRow("aligned label without width")
            << QByteArray(R"({"containers": [{"name": "P", "w": 10, "h": 10, "labels": [
                   {"text": "Hz", "x": 0, "y": 0, "align": "center"}]}]})")
            << R"(test: P: label "Hz" is aligned but has no "w")";
        QTest::addRow("broken text") << QByteArray(R"({"containers": [)") << "test: unterminated array at offset 16";
    }

    // Read ahead on a worker: the same layout as read on the spot; a second take, another
    // folder or a folder without layouts as reading there.
    void readAheadIsTheLayoutAsRead()
    {
        const auto digest = [](const WindowLayout& l) {
            // The digest lists the window name, each container's name, label and panel counts and
            // page, and each control's name, tag, images and position, so two layouts compare line
            // by line.
            QStringList lines{l.window};
            for (const ContainerLayout& k : l.containers) {
                lines << QStringLiteral("%1 %2 %3 %4").arg(k.name).arg(k.labels.size()).arg(k.panels.size()).arg(k.page);
                for (const ControlSpec& c : k.controls)
                    lines << c.displayName() + c.Tag + c.PNGIndexStr + QStringLiteral(" %1,%2").arg(c.rect.x()).arg(c.rect.y());
            }
            return lines;
        };
        const QString folder = WindowLayoutFolder("frmEQ");
        WindowLayoutReadAhead ahead(folder);
        // Taking twice from the same read-ahead must give the same layout both times.
        for (int take = 0; take < 2; ++take) {
            WindowLayout taken;
            QString error;
            QVERIFY2(ahead.Take(folder, &taken, &error), qPrintable(error));
            QCOMPARE(digest(taken), digest(layout));
        }
        const QString none = WindowLayoutFolder("noSuchWindow");
        WindowLayout l0, l1, l2;
        QString e0, e1, e2;
        QVERIFY(!ReadWindowLayout(none, &l0, &e0));
        QVERIFY(!ahead.Take(none, &l1, &e1));
        // For a folder without layouts the read-ahead fails with the same message as reading
        // directly, whether it was started on another folder or on that one.
        QCOMPARE(e1, e0);
        WindowLayoutReadAhead missing(none);
        QVERIFY(!missing.Take(none, &l2, &e2));
        QCOMPARE(e2, e0);
    }

    void readerRejects()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        WindowLayout l;
        QString error;
        // The parse must fail, and its error must be exactly the row's message.
        QVERIFY(!ParseWindowLayout(json, "test", &l, &error));
        QCOMPARE(error, message);
    }
};

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
