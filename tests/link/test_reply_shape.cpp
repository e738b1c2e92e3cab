// Which frames the link takes as the reply to a request: an acknowledgement of its
// own command, a current mode that exists, a group of exactly its length with every
// value on its scale. Everything else is a stray frame (a late reply to another
// request, a hostile device) and is not taken.

#include "support/Bytes.h"
#include "link/FrameCodec.h"
#include "link/LinkState.h"
#include "link/ReplyShape.h"
#include "model/ParamStore.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace vt;
using vt::test::Bytes;

namespace {

// One request: a command code, a mode, and an address, from which Frame builds the request frame.
struct Request {
    int code;
    int mode;
    int address;
};

// A group reply as the processor would send it, after `change` was applied to its values.
using Change = std::function<void(SlotTable&)>;

} // namespace

// Registered so that Request and Change can be QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Change)

class TestReplyShape : public QObject {
    Q_OBJECT

    std::unique_ptr<ParamStore> store;

    // Builds the request frame that Fits judges a payload against; for addresses at or above
    // kDeviceWideFirst, the request's mode goes into the link's modeOverride before BuildFrame
    // runs.
    QByteArray Frame(const Request& r)
    {
        LinkState link;
        if (r.address >= kDeviceWideFirst)
            link.modeOverride = r.mode;
        QByteArray frame;
        BuildFrame(*store, link, r.code, r.mode, r.address, frame);
        return frame;
    }
    // Encodes a group reply from the default values, with `change` applied to `table`, using the
    // store's GroupRange; an empty Change leaves the defaults as they are.
    QByteArray Group(int slot, int group, const Change& change)
    {
        SlotTable table = store->ParamTable;
        if (change)
            change(table);
        QByteArray bytes;
        EncodeGroup(table, store->GroupRange, slot, group, bytes);
        return bytes;
    }

private slots:
    // Runs before each data row, so every row starts from a freshly built default store.
    void init()
    {
        store = std::make_unique<ParamStore>();
        store->BuildDefaults();
    }

    void acknowledgementsAndModes_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("fits");
        // Address 2560 = 10 * 256, the master volume item that groupReplies changes.
        const Request write{WriteItem, 0, 2560};
        const Request upload{WriteModeBlock, 3, 0};
        const Request mode{ReadCurrentMode, 0, 0};
        const Request password{PasswordCommand, 0, PasswordAddress(PasswordAdmin, PasswordVerify)};
        // In these rows the first payload byte tells the replies apart: 0 with a write, 2 with an
        // upload, 9 with a current mode, 8 with a password; only the kind that matches the request
        // fits.
        QTest::newRow("write, its acknowledgement") << write << Bytes({0, 'S'}) << true;
        QTest::newRow("write, an upload's acknowledgement") << write << Bytes({2, 'S'}) << false;
        QTest::newRow("write, one byte") << write << Bytes({0}) << false;
        QTest::newRow("write, a current mode") << write << Bytes({9, 3}) << false;
        QTest::newRow("upload, its acknowledgement") << upload << Bytes({2, 'S'}) << true;
        // Mode 10 fits and 11 does not, and a mode reply must be exactly two bytes long.
        QTest::newRow("current mode 10") << mode << Bytes({9, 10}) << true;
        QTest::newRow("current mode 11") << mode << Bytes({9, 11}) << false;
        QTest::newRow("current mode, three bytes") << mode << Bytes({9, 3, 0}) << false;
        QTest::newRow("current mode, a write's acknowledgement") << mode << Bytes({0, 3}) << false;
        // A refusal is still the password command's reply, so it fits.
        QTest::newRow("password refused") << password << Bytes({8, 'E'}) << true;
        QTest::newRow("password, a mode") << password << Bytes({9, 0}) << false;
        // A group read is not answered by an acknowledgement.
        QTest::newRow("read group, an acknowledgement") << Request{ReadModeBlock, 3, 0} << Bytes({1, 'S'}) << false;
    }
    void acknowledgementsAndModes()
    {
        QFETCH(Request, request);
        QFETCH(QByteArray, payload);
        QFETCH(bool, fits);
        ReplyShape shape(store->ParamTable, store->GroupRange);
        QCOMPARE(shape.Fits(Frame(request), payload), fits);
    }

    void groupReplies_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("group");
        QTest::addColumn<Change>("change");
        // Negative counts are chopped from the end of the encoded group, and positive counts are
        // appended as zero bytes.
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<bool>("fits");
        const Request sing0{RecallModeBlock, 3, 0};
        // Group 4 of slot 1, asked for in SideMode(1, 3); each request address is the group number
        // times 256.
        const Request disco4{ReadModeBlock, SideMode(1, 3), 4 * 256};
        const Request group8{ReadModeBlock, 3, 8 * 256};
        const Request group9{ReadModeBlock, 3, 9 * 256};
        const Request group10{ReadModeBlock, 3, 10 * 256};
        const Change none;
        QTest::newRow("SING group 0") << sing0 << 0 << 0 << none << 0 << true;
        QTest::newRow("DISCO group 4") << disco4 << 1 << 4 << none << 0 << true;
        QTest::newRow("one byte short") << sing0 << 0 << 0 << none << -1 << false;
        QTest::newRow("two bytes long") << sing0 << 0 << 0 << none << 2 << false;
        QTest::newRow("group 1 for group 0") << sing0 << 0 << 1 << none << 0 << false;
        QTest::newRow("music band at +15 dB")
            << sing0 << 0 << 0 << Change([](SlotTable& t) { t[0][7].gain = 400; }) << 0 << true;
        QTest::newRow("band frequency 32499")
            << sing0 << 0 << 0 << Change([](SlotTable& t) { t[0][3].freqIndex = 2499; t[0][3].bandOff = kTrue; })
            << 0 << false;
        QTest::newRow("filter type 249")
            << sing0 << 0 << 0 << Change([](SlotTable& t) { t[0][3].filterType = 249; }) << 0 << false;
        QTest::newRow("Q beyond the table")
            << sing0 << 0 << 0 << Change([](SlotTable& t) { t[0][3].qIndex = 101; }) << 0 << false;
        QTest::newRow("gain beyond the scale")
            << disco4 << 1 << 4 << Change([](SlotTable& t) {
                   for (int a = 4 * 256; a < 5 * 256; ++a)
                       if (t[1][a].kind == KindEqBand)
                           t[1][a].gain = 501;
               }) << 0 << false;
        // Address 2560 is the first item of group 10.
        QTest::newRow("master volume 62499")
            << group10 << 0 << 10 << Change([](SlotTable& t) { t[0][2560].value = 62499; }) << 0 << false;
        // Groups 8 and 9 have the same length: the shape alone cannot tell them apart.
        QTest::newRow("group 8 for group 9") << group9 << 0 << 8 << none << 0 << true;
        // Group 8 answering its own request, as the control for the row above.
        QTest::newRow("group 8") << group8 << 0 << 8 << none << 0 << true;
    }
    void groupReplies()
    {
        QFETCH(Request, request);
        QFETCH(int, slot);
        QFETCH(int, group);
        QFETCH(Change, change);
        QFETCH(int, extraBytes);
        QFETCH(bool, fits);
        QByteArray payload = Group(slot, group, change);
        QVERIFY(!payload.isEmpty());
        // -1 drops the last byte and 2 adds two zero bytes; only the exact group length fits.
        if (extraBytes < 0)
            payload.chop(-extraBytes);
        else
            payload.append(QByteArray(extraBytes, '\0'));
        ReplyShape shape(store->ParamTable, store->GroupRange);
        QCOMPARE(shape.Fits(Frame(request), payload), fits);
        // Judging a reply stores nothing.
        ParamStore fresh;
        fresh.BuildDefaults();
        // Compared with a new default store: init gave `store` its defaults, and neither Group nor
        // Fits may change them.
        QVERIFY(store->ParamTable == fresh.ParamTable);
    }
};

QTEST_GUILESS_MAIN(TestReplyShape)
#include "test_reply_shape.moc"
