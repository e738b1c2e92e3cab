/*
 * Checks FrameCodec's frame builder and codecs against a ParamStore filled with defaults and a
 * fresh LinkState for each test. The cases cover base-250 value pairs, the exact bytes and lengths
 * of frames, checksums that never take a marker value, band encoding with the band-off flag, the
 * mode byte and its one-shot override, password and seldom-used frames, and the search frame. They
 * also cover refusal of bad values and oversize frames, and round trips of whole groups whose
 * decoding writes nothing outside its group.
 */
#include "support/Bytes.h"
#include "link/FrameCodec.h"
#include "link/LinkState.h"
#include "model/ParamStore.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace vt;
using vt::test::Bytes;

namespace {

// QByteArray::operator[] gives a char, which may be signed; the cast maps every byte onto 0..255.
int U8(const QByteArray& b, int i) { return static_cast<std::uint8_t>(b[i]); }

} // namespace

class TestFrameCodec : public QObject {
    Q_OBJECT

    std::unique_ptr<ParamStore> store;
    LinkState link;

    // On failure the builder's error is printed and the frame comes back empty, so a comparison in
    // the calling test fails visibly.
    QByteArray Build(int code, int mode, int address, const FrameExtras* extras = nullptr)
    {
        QByteArray frame;
        QString error;
        if (!BuildFrame(*store, link, code, mode, address, frame, &error, extras))
            qWarning("%s", qPrintable(error));
        return frame;
    }

private slots:
    // Tests change slot values and the mode override, so each test starts from a fresh default
    // store and a cleared link.
    void init()
    {
        store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        link = LinkState{};
    }

    // A pair is high × 250 + low, with each byte in 0..249, so neither byte can be a marker: 1000
    // = 4 × 250 + 0 and 62499 = 249 × 250 + 249. 62500 would need a high byte of 250.
    void pairs_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("1000") << 1000 << Bytes({4, 0});
        QTest::newRow("249") << 249 << Bytes({0, 249});
        QTest::newRow("250") << 250 << Bytes({1, 0});
        QTest::newRow("0") << 0 << Bytes({0, 0});
        QTest::newRow("62499") << 62499 << Bytes({249, 249});
        QTest::newRow("-1 refused") << -1 << QByteArray();
        QTest::newRow("62500 refused") << 62500 << QByteArray();
    }
    void pairs()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        // A refused value returns false and appends nothing, so out stays empty.
        QCOMPARE(AppendPair(out, value), !bytes.isEmpty());
        QCOMPARE(out, bytes);
        if (!bytes.isEmpty())
            QCOMPARE(ReadPair(out.constData()), value);
    }

    void writeItemPlainExactBytes()
    {
        // Master volume 2560 = 20 in slot 0: FE 00 00 0A 00 09 00 14 + checksum.
        const QByteArray f = Build(WriteItem, 0, 2560);
        // The checksum is the sum of every preceding byte, FE included, mod 256: 254 + 10 + 9 + 20
        // = 293, which leaves 37.
        QCOMPARE(f, Bytes({0xFE, 0, 0, 10, 0, 9, 0, 20, (0xFE + 10 + 9 + 20) % 256}));
    }

    void frameLengths_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("length");
        // Layout: FE, code, mode byte, address high, address low, total length, then the payload
        // and a checksum. A plain item gives 6 + 2 + 1 = 9 bytes and a band gives 6 + 8 + 1 = 15.
        QTest::newRow("WriteItem plain") << int(WriteItem) << 0 << 17 << 9;
        QTest::newRow("WriteItem band") << int(WriteItem) << 0 << 3 << 15;
        QTest::newRow("ReadModeBlock ##") << int(ReadModeBlock) << 3 << 1024 << 9;
        QTest::newRow("SaveToMode ##") << int(SaveToMode) << 3 << 0 << 9;
        QTest::newRow("ReadCurrentMode ##") << int(ReadCurrentMode) << 0 << 0 << 9;
        QTest::newRow("RecallModeBlock ##") << int(RecallModeBlock) << 0 << 0 << 9;
        QTest::newRow("ReadModeNames ##") << int(ReadModeNames) << 0 << 0 << 9;
        QTest::newRow("250 ##") << int(Command250) << 0 << 0 << 9;
        // Group 3: 28 plain items and 15 bands = 56 + 120 payload bytes, the longest frame.
        QTest::newRow("WriteModeBlock group 3") << int(WriteModeBlock) << 0 << 768 << 183;
        // Group 10 holds only plain pairs: 82 payload bytes plus 6 header bytes and 1 checksum
        // byte.
        QTest::newRow("WriteModeBlock group 10") << int(WriteModeBlock) << 0 << 2560 << 7 + 82;
    }
    void frameLengths()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(int, address);
        QFETCH(int, length);
        const QByteArray f = Build(code, mode, address);
        QCOMPARE(int(f.size()), length);
        QCOMPARE(U8(f, 0), 0xFE);
        QCOMPARE(U8(f, 1), code);
        QCOMPARE(U8(f, 5), length);
        QCOMPARE(U8(f, length - 1), int(FrameChecksum(f.constData(), length - 1)));
        // No byte after the first may be FD or above, so FE can appear only as the start of a
        // frame.
        for (int i = 1; i < length; ++i)
            QVERIFY2(U8(f, i) < 0xFD, qPrintable(QString::number(i)));
    }

    void requestsWithoutDataCarryHashes()
    {
        const QByteArray f = Build(ReadCurrentMode, 0, 0);
        // With no data, the mode byte, both address bytes and the pair are each 0x23 ('#').
        QCOMPARE(f.mid(0, 8), Bytes({0xFE, 9, 0x23, 0x23, 0x23, 9, 0x23, 0x23}));
        const QByteArray r = Build(ReadModeBlock, SideMode(1, 3), 1024);
        // A read of a mode block carries real mode and address bytes (SideMode(1, 3) gives 14, and
        // 1024 gives 04 00); only the pair is ##.
        QCOMPARE(r.mid(0, 8), Bytes({0xFE, 1, 14, 4, 0, 9, 0x23, 0x23}));
    }

    // A checksum that comes out as FD, FE or FF is sent as 00.
    void markerChecksumsBecomeZero_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("rawSum");
        // FE 00 00 0A 00 09 00 v: sum = 273 + v, i.e. 17 + v mod 256.
        QTest::newRow("FD") << 236 << 0xFD;
        QTest::newRow("FE") << 237 << 0xFE;
        QTest::newRow("FF") << 238 << 0xFF;
        QTest::newRow("FC stays") << 235 << 0xFC;
    }
    void markerChecksumsBecomeZero()
    {
        QFETCH(int, value);
        QFETCH(int, rawSum);
        // Slot 0, address 2560 is the item writeItemPlainExactBytes builds; its value byte is the
        // last one the checksum adds.
        store->ParamTable.at(0, 2560).value = value;
        const QByteArray f = Build(WriteItem, 0, 2560);
        QCOMPARE(f.size(), 9);
        unsigned sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += U8(f, i);
        QCOMPARE(int(sum % 256), rawSum);
        QCOMPARE(U8(f, 8), rawSum >= 0xFD ? 0 : rawSum);
    }

    void bandEncodingAndBandOff()
    {
        ParamSlot& band = store->ParamTable.at(0, 8);
        band.filterType = 2;
        band.sqIndex = 7;
        band.freqIndex = 205;
        band.gain = 330;
        band.qIndex = 40;
        band.bandOff = kTrue;
        QByteArray out;
        QVERIFY(EncodeParam(store->ParamTable, 0, 8, out));
        // freqIndex 205 with the band off becomes 30205 = 120 × 250 + 205. gain 330 becomes 1, 80
        // and qIndex 40 becomes 0, 40.
        QCOMPARE(out, Bytes({2, 7, 120, 205, 1, 80, 0, 40}));

        // Decoding mirrors it; 30000 and above sets bandOff, below clears it.
        ParamSlot& target = store->ParamTable.at(1, 8);
        QCOMPARE(DecodeParam(store->ParamTable, 1, 8, out.constData(), int(out.size())), 8);
        QCOMPARE(target, band);
        // A high byte of 0 makes the pair 205, which is below 30000, so the band is on again with
        // the same frequency.
        out[2] = 0;
        QCOMPARE(DecodeParam(store->ParamTable, 1, 8, out.constData(), int(out.size())), 8);
        QCOMPARE(target.freqIndex, 205);
        QVERIFY(!IsSet(target.bandOff));
        // A band needs 8 bytes; 7 decode nothing and return -1.
        QCOMPARE(DecodeParam(store->ParamTable, 1, 8, out.constData(), 7), -1);
    }

    void modeBytes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("override");
        QTest::addColumn<int>("bassMode");
        QTest::addColumn<int>("a");
        // Addresses from 2048 up force the mode byte to 0 unless an override applies. The override
        // is used by mode-block commands but not by WriteItem, whose byte follows bassMode below
        // 2048.
        QTest::newRow("read side 0") << int(ReadModeBlock) << SideMode(0, 3) << 256 << 0 << 0 << 3;
        QTest::newRow("read side 1") << int(ReadModeBlock) << SideMode(1, 3) << 1280 << 0 << 0 << 14;
        QTest::newRow("device-wide forced 0") << int(ReadModeBlock) << 3 << 2304 << 0 << 0 << 0;
        QTest::newRow("override on device-wide") << int(RecallModeBlock) << 0 << 2560 << 7 << 0 << 7;
        QTest::newRow("override replaces") << int(WriteModeBlock) << 3 << 2048 << 5 << 0 << 5;
        QTest::newRow("save to mode") << int(SaveToMode) << 9 << 0 << 0 << 0 << 9;
        QTest::newRow("write item DISCO slot") << int(WriteItem) << 0 << 1030 << 0 << 1 << 1;
        QTest::newRow("write item device-wide") << int(WriteItem) << 0 << 2590 << 0 << 1 << 0;
        QTest::newRow("write item ignores override") << int(WriteItem) << 0 << 5 << 4 << 0 << 0;
    }
    void modeBytes()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(int, address);
        QFETCH(int, override);
        QFETCH(int, bassMode);
        QFETCH(int, a);
        store->state.bassMode = static_cast<std::uint8_t>(bassMode);
        link.modeOverride = override;
        const QByteArray f = Build(code, mode, address);
        QVERIFY(!f.isEmpty());
        QCOMPARE(U8(f, 2), a);
        QCOMPARE(U8(f, 3), address / 256);
        QCOMPARE(U8(f, 4), address % 256);
        // The override is used once.
        QCOMPARE(link.modeOverride, 0);
        // A second build of a device-wide address without the override gives 0, which shows the
        // override was used only once.
        if (address >= 2048)
            QCOMPARE(U8(Build(code, mode, address), 2), 0);
    }

    // Uploading mode 3: the mode bytes of the 16 frames of a whole-mode write.
    void uploadModeBytes()
    {
        // Side 0 sends groups 0..7 (8 frames) and side 1 skips groups 1..3 (5 frames). The
        // device-wide groups 8..10 then send 3 more frames, 16 in all.
        QList<int> modeBytes;
        for (int side = 0; side < 2; ++side) {
            for (int g = 0; g < 8; ++g) {
                if (side == 1 && g >= 1 && g <= 3)
                    continue;
                modeBytes << U8(Build(WriteModeBlock, SideMode(side, 3), g * 256), 2);
            }
        }
        for (int g = 8; g <= 10; ++g) {
            // Set again before each frame because every build clears it.
            link.modeOverride = 3;
            modeBytes << U8(Build(WriteModeBlock, 0, g * 256), 2);
        }
        QCOMPARE(modeBytes, (QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 14, 14, 14, 14, 14, 3, 3, 3}));
    }

    void writeModeBlockTakesTheSideFromTheTransferTable()
    {
        store->TransferTable.at(0, 1024).value = 11;
        store->TransferTable.at(1, 1024).value = 22;
        store->TransferTable.at(0, 2048).value = 33;
        const QByteArray sing = Build(WriteModeBlock, SideMode(0, 2), 1024);
        const QByteArray disco = Build(WriteModeBlock, SideMode(1, 2), 1024);
        const QByteArray wide = Build(WriteModeBlock, SideMode(1, 2), 2048);
        // A SideMode side picks the TransferTable slot below 2048; address 2048 is device-wide and
        // reads slot 0 even for side 1. The pair starts at offset 6.
        QCOMPARE(ReadPair(sing.constData() + 6), 11);
        QCOMPARE(ReadPair(disco.constData() + 6), 22);
        QCOMPARE(ReadPair(wide.constData() + 6), 33);
    }

    void passwordFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("verify admin") << int(PasswordAdmin) << int(PasswordVerify) << Bytes({1, 2, 3, 4, 5, 6});
        QTest::newRow("verify keyboard") << int(PasswordKeyboard) << int(PasswordVerify) << Bytes({1, 2, 3, 4});
        QTest::newRow("change keyboard") << int(PasswordKeyboard) << int(PasswordChange)
                                         << Bytes({1, 2, 3, 4, 5, 6, 7, 8});
        QTest::newRow("change admin") << int(PasswordAdmin) << int(PasswordChange)
                                      << Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2});
        QTest::newRow("release") << int(PasswordAdmin) << int(PasswordRelease) << QByteArray("##");
    }
    void passwordFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(QByteArray, payload);
        // Each digit becomes one payload byte. The operation decides how many are sent: 4, 6, 8 or
        // 12.
        store->DigitsToBuffer(QStringLiteral("123456789012"), 0);
        const QByteArray f = Build(PasswordCommand, 0, PasswordAddress(kind, operation));
        // The mode byte is 0 and the address bytes carry kind and operation; the length is the
        // payload plus 7.
        QCOMPARE(f.mid(0, 6), Bytes({0xFE, 8, 0, kind, operation, int(payload.size()) + 7}));
        QCOMPARE(f.mid(6, payload.size()), payload);
    }

    void rarelyUsedCommands()
    {
        FrameExtras extras;
        extras.modeName = "Party";
        extras.visibilityFlags = Bytes({0, 1, 1});
        const QByteArray name = Build(WriteModeName, 4, 0, &extras);
        QCOMPARE(name.size(), 21);
        // The name is padded with spaces to 12 characters after the ## at offsets 6 and 7: 8 + 12
        // + a checksum = 21 bytes.
        QCOMPARE(name.left(20), Bytes({0xFE, 10, 4, 0x23, 0x23, 21, 0x23, 0x23}) + "Party       ");
        const QByteArray flags = Build(WriteGroupFlags, 0, 5, &extras);
        // Each flag goes as a pair (0 → 00 00, 1 → 00 01): 6 + 6 + 1 = 13 bytes.
        QCOMPARE(flags.mid(0, 12), Bytes({0xFE, 6, 0, 5, 0, 13, 0, 0, 0, 1, 0, 1}));
        QCOMPARE(Build(ReadGroupFlags, 0, 7).mid(0, 8), Bytes({0xFE, 5, 0, 7, 0, 9, 0x23, 0x23}));
    }

    void searchFrame()
    {
        const QByteArray f = BuildSearchFrame();
        // 15 bytes (0F): a header with FA and ###, the eight ASCII bytes of ZEL_CTRL, and the
        // checksum EF.
        QCOMPARE(f, Bytes({0xFE, 0xFA, 0x23, 0x23, 0x23, 0x0F, 0x5A, 0x45, 0x4C, 0x5F, 0x43, 0x54, 0x52, 0x4C, 0xEF}));
    }

    // Encoding errors are reported and nothing is truncated or sent half.
    void encodingErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("field");  // 0 value, 1 gain, 2 sqIndex, 3 freqIndex
        QTest::addColumn<int>("badValue");
        QTest::newRow("negative value") << int(WriteItem) << 17 << 0 << -1;
        QTest::newRow("value above 62499") << int(WriteItem) << 17 << 0 << 62500;
        QTest::newRow("gain above 62499") << int(WriteItem) << 3 << 1 << 70000;
        // On a band the sqIndex goes as a single byte, so 254 would put FE inside the frame.
        QTest::newRow("shelf Q byte would be a marker") << int(WriteItem) << 3 << 2 << 254;
        QTest::newRow("negative frequency") << int(WriteItem) << 3 << 3 << -5;
        // A group write reads the TransferTable, and address 17 is an item of group 0.
        QTest::newRow("bad value inside a group") << int(WriteModeBlock) << 0 << 0 << -7;
    }
    void encodingErrors()
    {
        QFETCH(int, code);
        QFETCH(int, address);
        QFETCH(int, field);
        QFETCH(int, badValue);
        SlotTable& table = code == WriteItem ? store->ParamTable : store->TransferTable;
        ParamSlot& p = table.at(0, code == WriteItem ? address : 17);
        switch (field) {
        case 0: p.value = badValue; break;
        case 1: p.gain = badValue; break;
        case 2: p.sqIndex = badValue; break;
        default: p.freqIndex = badValue; break;
        }
        // Starting with something in the frame shows that a failed build empties it instead of
        // leaving stale or partial bytes.
        QByteArray frame("stale");
        QString error;
        QVERIFY(!BuildFrame(*store, link, code, 0, address, frame, &error));
        QVERIFY(frame.isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void oversizeAndUnknownFramesAreRefused()
    {
        FrameExtras extras;
        // Each flag takes 2 bytes; with 122 flags the frame is 6 + 244 + 1 = 251 bytes and is
        // accepted.
        extras.visibilityFlags = QByteArray(123, '\0');  // 6 + 246 + 1 = 253 bytes
        QByteArray frame;
        QString error;
        QVERIFY(!BuildFrame(*store, link, WriteGroupFlags, 0, 3, frame, &error, &extras));
        QVERIFY(error.contains("253"));
        extras.visibilityFlags.chop(1);                  // 251 bytes fit
        QVERIFY(BuildFrame(*store, link, WriteGroupFlags, 0, 3, frame, &error, &extras));
        QCOMPARE(frame.size(), 251);
        // 12 is not a known command code, 3000 is refused as an address, and a 13-character name
        // does not fit the 12-character field.
        QVERIFY(!BuildFrame(*store, link, 12, 0, 0, frame, &error));
        QVERIFY(!BuildFrame(*store, link, ReadModeBlock, 0, 3000, frame, &error));
        extras.modeName = QByteArray(13, 'x');
        QVERIFY(!BuildFrame(*store, link, WriteModeName, 0, 0, frame, &error, &extras));
    }

    void groupsRoundTrip_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("size");
        // Groups 0 .. 7 are bands (8 bytes) and plain items (2 bytes); 8 .. 10 plain pairs.
        const int bands[] = {15, 15, 15, 15, 10, 7, 7, 5};
        auto s = std::make_unique<ParamStore>();
        s->BuildDefaults();
        for (int g = 0; g < 11; ++g) {
            for (int slot = 0; slot < (g < 8 ? 2 : 1); ++slot) {
                const int n = s->GroupRange[g].last - s->GroupRange[g].first + 1;
                // Counting every address as 2 bytes and adding 6 per band gives 8 bytes per band
                // and 2 per plain item. Groups 8..10 have only slot 0.
                const int size = g < 8 ? 2 * n + 6 * bands[g] : 2 * n;
                QTest::addRow("group %d slot %d", g, slot) << g << slot << size;
            }
        }
    }
    void groupsRoundTrip()
    {
        QFETCH(int, group);
        QFETCH(int, slot);
        QFETCH(int, size);
        auto* rng = QRandomGenerator::global();
        const GroupBounds g = store->GroupRange[group];
        for (int a = g.first; a <= g.last; ++a) {
            ParamSlot& p = store->ParamTable.at(slot, a);
            if (p.kind == KindEqBand) {
                p.filterType = rng->bounded(10);
                p.sqIndex = rng->bounded(27);
                p.freqIndex = rng->bounded(363);
                // The random values stay inside the ranges the encoder accepts: gain from 10 to
                // 370, plain values up to 62499.
                p.gain = rng->bounded(10, 371);
                p.qIndex = rng->bounded(101);
                p.bandOff = ToFlag(rng->bounded(2));
            } else {
                p.value = rng->bounded(62500);
            }
        }
        QByteArray payload;
        QVERIFY(EncodeGroup(store->ParamTable, store->GroupRange, slot, group, payload));
        QCOMPARE(int(payload.size()), size);
        QCOMPARE(EncodedGroupSize(store->ParamTable, store->GroupRange, slot, group), size);

        auto copy = std::make_unique<ParamStore>();
        copy->BuildDefaults();
        // The trailing "xyz" must be left unread: decoding reports exactly the encoded size.
        QCOMPARE(DecodeGroup(copy->ParamTable, copy->GroupRange, slot, group, payload + "xyz"), size);
        for (int a = g.first; a <= g.last; ++a)
            QCOMPARE(copy->ParamTable.at(slot, a), store->ParamTable.at(slot, a));

        // A payload one byte short decodes nothing.
        auto fresh = std::make_unique<ParamStore>();
        fresh->BuildDefaults();
        const SlotTable before = fresh->ParamTable;
        // One byte short returns -1 and leaves every slot as it was, with no partial decode.
        QCOMPARE(DecodeGroup(fresh->ParamTable, fresh->GroupRange, slot, group, payload.chopped(1)), -1);
        QVERIFY(fresh->ParamTable == before);
    }

    // Random payloads for random groups never touch anything outside the group.
    void decodeGroupStaysInsideItsGroup()
    {
        auto* rng = QRandomGenerator::global();
        auto fresh = std::make_unique<ParamStore>();
        fresh->BuildDefaults();
        for (int round = 0; round < 300; ++round) {
            // bounded excludes its upper end, so group runs from -1 to 11 and slot from -1 to 3,
            // both including values outside the valid range.
            const int group = rng->bounded(-1, 12);
            const int slot = rng->bounded(-1, 4);
            QByteArray payload(rng->bounded(0, 260), '\0');
            for (char& c : payload)
                c = static_cast<char>(rng->bounded(256));
            const SlotTable before = fresh->ParamTable;
            const int used = DecodeGroup(fresh->ParamTable, fresh->GroupRange, slot, group, payload);
            QVERIFY(used <= int(payload.size()));
            for (int s = 0; s < kSlotCount; ++s) {
                for (int a = 0; a < kAddressCount; ++a) {
                    // Only a decode that used bytes may change anything, and then only the
                    // addresses of that group, in slot 0 for groups 8 and up and in the given slot
                    // otherwise.
                    const bool inside = used > 0 && GroupOf(a) == group && s == (group >= 8 ? 0 : slot);
                    if (!inside)
                        QVERIFY(fresh->ParamTable.at(s, a) == before.at(s, a));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFrameCodec)
#include "test_frame_codec.moc"
