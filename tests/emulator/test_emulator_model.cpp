// The processor model, its command assembler, the USB pipe model and the fault
// command lines, without sockets.

#include "support/Bytes.h"
#include "CommandAssembler.h"
#include "FaultCommand.h"
#include "Processor.h"
#include "UsbPipe.h"

#include "link/FrameCodec.h"
#include "link/LinkState.h"
#include "model/FieldRanges.h"
#include "model/ParamStore.h"
#include "presets/PresetFile.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace vt;
using vt::test::Bytes;
using namespace vt::emu;
using namespace std::chrono_literals;

// Each test drives a Processor, a CommandAssembler, a pipe or the fault-command parser directly.
// It uses the editor's ParamStore and LinkState only to build the frames the processor is fed.
class TestEmulatorModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ParamStore> store;  // the editor's side, to build frames
    // Link state handed to BuildFrame; tests set modeOverride on it to aim the next block frame at
    // a stored mode, and init resets it.
    LinkState link;

    // Builds a command frame the way the editor would, from the current store and link state; a
    // build failure is only logged, so a test then sees whatever BuildFrame left in f.
    QByteArray Frame(int code, int mode, int address)
    {
        QByteArray f;
        QString error;
        if (!BuildFrame(*store, link, code, mode, address, f, &error))
            qWarning("%s", qPrintable(error));
        return f;
    }

private slots:
    // Runs before every test row, so each one starts from a default store and a cleared link; the
    // _data functions call it themselves because QtTest does not run init before them.
    void init()
    {
        store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        link = {};
    }

    void assemblerCutsCommandFrames()
    {
        QList<QByteArray> frames;
        int heartbeats = 0, bad = 0;
        // The three callbacks record whole frames, heartbeats and rejected frames in that order,
        // so the counts below show how each byte run was classified.
        CommandAssembler assembler({[&](const QByteArray& f) { frames << f; }, [&] { ++heartbeats; }, [&] { ++bad; }});
        const QByteArray write = Frame(WriteItem, 0, 3);
        QByteArray broken = Frame(ReadCurrentMode, 0, 0);
        // Altering one byte after the frame is built makes it fail the assembler's check, so it
        // must be reported as bad rather than passed on.
        broken[8] = static_cast<char>(broken[8] + 1);
        const QByteArray search = BuildSearchFrame();
        // Split, with heartbeats inside, a broken frame and garbage between frames.
        const QByteArray stream = Bytes({1, 2}) + write.left(4) + Bytes({0xFF}) + write.mid(4) + broken
            + Bytes({0xFE, 1, 0, 0, 0, 3, 9}) + search + Bytes({0xFF});
        // Feeding in 7-byte slices makes frame starts and ends fall inside a chunk, so the
        // assembler has to carry partial frames across Feed calls.
        for (int i = 0; i < stream.size(); i += 7)
            assembler.Feed(stream.mid(i, 7));
        // Only the intact write and the search frame come through; the two 0xFF bytes outside
        // frames are the two heartbeats, and the broken frame is the one bad report.
        QCOMPARE(frames, (QList<QByteArray>{write, search}));
        QCOMPARE(heartbeats, 2);
        QCOMPARE(bad, 1);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("reply");
        // Frame reads the store, which does not exist yet when this data function runs.
        init();
        QTest::newRow("search, variant A") << BuildSearchFrame() << QByteArray("KT-P29A_");
        QTest::newRow("current mode") << Frame(ReadCurrentMode, 0, 0) << Bytes({9, 4});
        // With the Echo form a write-item ack is a zero byte followed by 'S'.
        QTest::newRow("write item") << Frame(WriteItem, 0, 2560) << Bytes({0, 'S'});
        // A save to mode 2 is acknowledged with 3, one more than the mode index, followed by 'S'.
        QTest::newRow("save to mode") << Frame(SaveToMode, 2, 0) << Bytes({3, 'S'});
        // Eleven mode names, each padded to 12 characters, sent as one reply.
        QTest::newRow("mode names") << Frame(ReadModeNames, 0, 0)
                                    << QByteArray("Mode 1      Mode 2      Mode 3      Mode 4      Mode 5      "
                                                  "Mode 6      Mode 7      Mode 8      Mode 9      Mode 10     "
                                                  "Mode 11     ");
    }
    void answers()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, reply);
        ProcessorConfig config;
        config.currentMode = 4;
        config.replyForm = ReplyForm::Echo;
        Processor p(config);
        // value_or("none") turns a missing reply into a readable mismatch instead of an empty
        // array.
        QCOMPARE(p.HandleFrame(frame).value_or("none"), reply);
    }

    // Every reply form keeps what the protocol promises (byte 1 of the current-mode and
    // password replies; a payload at all) and varies the rest; the random form varies
    // byte 0 and the length, and never sends a marker byte.
    void replyForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QByteArray>("ack");       // empty: varies
        QTest::addColumn<QByteArray>("modeReply");  // empty: varies beyond byte 1
        // A current-mode reply carries the mode, here 4, in byte 1 whatever the form; only byte 0
        // and the length change from form to form.
        QTest::newRow("echo") << int(ReplyForm::Echo) << Bytes({0, 'S'}) << Bytes({9, 4});
        QTest::newRow("hash") << int(ReplyForm::Hash) << QByteArray("##") << Bytes({'#', 4});
        QTest::newRow("byte") << int(ReplyForm::Byte) << Bytes({0}) << Bytes({0, 4});
        QTest::newRow("long") << int(ReplyForm::Long) << QByteArray(40, '#')
                              << Bytes({'#', 4}) + QByteArray(38, '#');
        QTest::newRow("ident") << int(ReplyForm::Ident) << QByteArray("KT-P29A_") << Bytes({9, 4});
        // Empty expectations mark the random form, which the test checks for variety instead of
        // exact bytes.
        QTest::newRow("random") << int(ReplyForm::Random) << QByteArray() << QByteArray();
    }
    void replyForms()
    {
        QFETCH(int, form);
        QFETCH(QByteArray, ack);
        QFETCH(QByteArray, modeReply);
        ProcessorConfig config;
        config.currentMode = 4;
        config.replyForm = static_cast<ReplyForm>(form);
        // A fixed seed gives the random form the same sequence on every run.
        config.replySeed = 99;
        Processor p(config);
        QSet<QByteArray> acks;
        QSet<char> firstBytes;
        // Forty rounds give the random form enough replies for the more-than-ten distinct values
        // checked at the end.
        for (int i = 0; i < 40; ++i) {
            const QByteArray a = p.HandleFrame(Frame(WriteItem, 0, 2560)).value_or(QByteArray());
            const QByteArray m = p.HandleFrame(Frame(ReadCurrentMode, 0, 0)).value_or(QByteArray());
            // Loads the digits that the password frame will carry; the test expects the default
            // configuration to answer 'S' to these.
            store->DigitsToBuffer("000000", 0);
            const QByteArray pw =
                p.HandleFrame(Frame(PasswordCommand, 0, PasswordAddress(PasswordAdmin, PasswordVerify))).value_or("");
            QVERIFY(!a.isEmpty());
            QVERIFY(m.size() >= 2 && pw.size() >= 2);
            QCOMPARE(int(m.at(1)), 4);
            QCOMPARE(pw.at(1), 'S');
            for (const QByteArray& bytes : {a, m, pw})
                QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return std::uint8_t(c) < 250; }));
            // Fixed forms must repeat the same ack and mode reply in every round.
            if (!ack.isEmpty()) {
                QCOMPARE(a, ack);
                QCOMPARE(m, modeReply);
            }
            acks.insert(a);
            firstBytes.insert(m.at(0));
        }
        if (ack.isEmpty()) {
            // Forty random replies must give more than ten different acks and more than ten
            // different first bytes of the mode reply.
            QVERIFY(acks.size() > 10);
            QVERIFY(firstBytes.size() > 10);
        }
    }

    void replyFormNames()
    {
        for (ReplyForm form : {ReplyForm::Echo, ReplyForm::Hash, ReplyForm::Byte, ReplyForm::Long, ReplyForm::Ident,
                                 ReplyForm::Random}) {
            ReplyForm parsed = ReplyForm::Echo;
            // Each form's name must parse back to the same form.
            QVERIFY(ParseReplyForm(ReplyFormName(form), &parsed));
            QCOMPARE(parsed, form);
        }
        ReplyForm parsed = ReplyForm::Echo;
        // A name with different case and a trailing space is refused.
        QVERIFY(!ParseReplyForm(QStringLiteral("ECHO "), &parsed));
    }

    // Frames the processor cannot make sense of get no answer, and change nothing.
    void malformedFramesAreNotAnswered_data()
    {
        QTest::addColumn<QByteArray>("frame");
        init();
        QByteArray shortWrite = Frame(WriteItem, 0, 3);  // a band item with a 2-byte payload
        // Cuts six payload bytes out of a band item's write, and byte 5 is rewritten to the new
        // length, so the frame is consistent except for a payload too short for the item.
        shortWrite.remove(8, 6);
        shortWrite[5] = static_cast<char>(shortWrite.size());
        QTest::newRow("write item, wrong size") << shortWrite;
        // Marks address 100 as defined so BuildFrame will encode it, though the processor finds it
        // in no group.
        store->ParamTable.at(0, 100).defined = kTrue;
        QTest::newRow("write item, address outside every group") << Frame(WriteItem, 0, 100);
        QByteArray badMode = Frame(ReadModeBlock, 0, 1024);
        // Byte 2 is the mode byte; 22 is outside the modes the processor accepts.
        badMode[2] = 22;
        QTest::newRow("read, mode byte 22") << badMode;
        QByteArray badWide = Frame(ReadModeBlock, 0, 2048);
        // The device-wide block at 2048 is refused with mode byte 11.
        badWide[2] = 11;
        QTest::newRow("read device-wide, mode byte 11") << badWide;
        QByteArray shortBlock = Frame(WriteModeBlock, 0, 1024);
        // Removing two bytes and fixing the length leaves the block one item short.
        shortBlock.remove(6, 2);
        shortBlock[5] = static_cast<char>(shortBlock.size());
        QTest::newRow("write block, one item short") << shortBlock;
        QTest::newRow("unknown code") << Bytes({0xFE, 12, 0x23, 0x23, 0x23, 9, 0x23, 0x23, 0});
        // Seven digits are sent where the operation expects another count.
        QTest::newRow("password, wrong digit count")
            << Bytes({0xFE, 8, 0, 2, 0, 10, 1, 2, 3, 0});
    }
    void malformedFramesAreNotAnswered()
    {
        QFETCH(QByteArray, frame);
        Processor p;
        // Snapshots of the working set and stored mode 0 taken before the frame, to prove
        // afterwards that nothing changed.
        const auto working = std::make_unique<SlotTable>(p.WorkingSet());
        const auto mode0 = std::make_unique<SlotTable>(p.StoredMode(0));
        QVERIFY(!p.HandleFrame(frame).has_value());
        // A frame left unanswered is counted, so the processor reports exactly one.
        QCOMPARE(p.Unanswered(), 1);
        QVERIFY(p.WorkingSet() == *working);
        QVERIFY(p.StoredMode(0) == *mode0);
    }

    // WriteItem goes to the working set, on both sides unless the item is kept per bass mode.
    void writeItemSides_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("bassMode");
        QTest::addColumn<bool>("bothSides");
        // Rows give the address, the bass-mode side written from (0 for SING, 1 for DISCO) and
        // whether the other side must take the value too.
        QTest::newRow("per bass mode, DISCO") << 1024 << 1 << false;
        QTest::newRow("shared item, DISCO") << 1028 << 1 << true;
        QTest::newRow("shared item, SING") << 256 << 0 << true;
    }
    void writeItemSides()
    {
        QFETCH(int, address);
        QFETCH(int, bassMode);
        QFETCH(bool, bothSides);
        Processor p;
        store->state.bassMode = static_cast<std::uint8_t>(bassMode);
        // The value written is taken from the editor's store at the same side and address.
        store->ParamTable.at(bassMode, address).value = 77;
        QVERIFY(p.HandleFrame(Frame(WriteItem, 0, address)).has_value());
        QCOMPARE(p.WorkingSet().at(bassMode, address).value, 77);
        // The opposite side, 1 - bassMode, takes the value only for shared items.
        QCOMPARE(p.WorkingSet().at(1 - bassMode, address).value == 77, bothSides);
        // WriteItem touches only the working set; stored mode 0 keeps its old value.
        QCOMPARE(p.StoredMode(0).at(bassMode, address).value == 77, false);
    }

    // A mode written group by group, saved from the working set, recalled into it.
    void storedModes()
    {
        Processor p;
        // Block writes take their values from the TransferTable, not the ParamTable.
        store->TransferTable.at(1, 1024).value = 55;    // group 4, DISCO side
        store->TransferTable.at(0, 2560).value = 66;    // group 10
        // SideMode(1, 7) addresses the DISCO side of stored mode 7 through the mode byte; the next
        // write reaches mode 7 through modeOverride instead.
        QVERIFY(p.HandleFrame(Frame(WriteModeBlock, SideMode(1, 7), 1024)).has_value());
        link.modeOverride = 7;
        QVERIFY(p.HandleFrame(Frame(WriteModeBlock, 0, 2560)).has_value());
        QCOMPARE(p.StoredMode(7).at(1, 1024).value, 55);
        QCOMPARE(p.StoredMode(7).at(0, 2560).value, 66);
        // Writing a stored mode leaves the working set at its default, 100 here.
        QCOMPARE(p.WorkingSet().at(1, 1024).value, 100);

        // Reading gives back exactly the stored group.
        const auto reply = p.HandleFrame(Frame(ReadModeBlock, SideMode(1, 7), 1024));
        QVERIFY(reply.has_value());
        auto copy = std::make_unique<ParamStore>();
        copy->BuildDefaults();
        // Decoding the reply into a fresh default store must use every reply byte, which shows the
        // reply holds exactly one group, group 4 on side 1.
        QCOMPARE(DecodeGroup(copy->ParamTable, copy->GroupRange, 1, 4, *reply), int(reply->size()));
        QCOMPARE(copy->ParamTable.at(1, 1024).value, 55);

        // Recall copies the stored group into the working set and makes the mode current.
        link.modeOverride = 7;
        QVERIFY(p.HandleFrame(Frame(RecallModeBlock, 0, 2560)).has_value());
        QCOMPARE(p.WorkingSet().at(0, 2560).value, 66);
        QCOMPARE(p.CurrentMode(), 7);

        // Save copies the whole working set into a mode.
        QVERIFY(p.HandleFrame(Frame(SaveToMode, 2, 0)).has_value());
        QVERIFY(p.StoredMode(2) == p.WorkingSet());
        QCOMPARE(p.CurrentMode(), 2);
    }

    void passwords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<char>("answer");
        QTest::addColumn<bool>("verifiedAfter");
        // Rows give the password kind, the operation, the digits sent, the expected byte 1 of the
        // reply and whether the kind counts as verified afterwards.
        QTest::newRow("admin right") << int(PasswordAdmin) << int(PasswordVerify) << "135790" << 'S' << true;
        QTest::newRow("admin wrong") << int(PasswordAdmin) << int(PasswordVerify) << "135791" << 'E' << false;
        QTest::newRow("keyboard right") << int(PasswordKeyboard) << int(PasswordVerify) << "2468" << 'S' << true;
        // A change sends the old digits then the new ones, here 2468 then 1111; a successful
        // change does not itself verify.
        QTest::newRow("keyboard change") << int(PasswordKeyboard) << int(PasswordChange) << "24681111" << 'S' << false;
        // The old half, 000000, does not match the admin password, so the change is refused.
        QTest::newRow("admin change, wrong old") << int(PasswordAdmin) << int(PasswordChange) << "000000999999"
                                                 << 'E' << false;
        QTest::newRow("release") << int(PasswordAdmin) << int(PasswordRelease) << "" << 'S' << false;
    }
    void passwords()
    {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(QString, digits);
        QFETCH(char, answer);
        QFETCH(bool, verifiedAfter);
        ProcessorConfig config;
        // Passwords set here make the right and wrong rows above deterministic.
        config.adminPassword = "135790";
        config.keyboardPassword = "2468";
        Processor p(config);
        store->DigitsToBuffer(digits, 0);
        const auto reply = p.HandleFrame(Frame(PasswordCommand, 0, PasswordAddress(kind, operation)));
        QVERIFY(reply.has_value() && reply->size() >= 2);
        QCOMPARE(reply->at(1), answer);
        QCOMPARE(p.Verified(kind), verifiedAfter);
        if (operation == PasswordChange && answer == 'S') {
            // After a successful change the second half of the digits, e.g. 1111 from 24681111,
            // must now verify.
            store->DigitsToBuffer(digits.mid(digits.size() / 2), 0);
            QCOMPARE(p.HandleFrame(Frame(PasswordCommand, 0, PasswordAddress(kind, PasswordVerify)))->at(1), 'S');
        }
        if (operation == PasswordRelease) {
            // Release is checked by first verifying admin and then releasing, which must clear the
            // verified state.
            store->DigitsToBuffer("135790", 0);
            p.HandleFrame(Frame(PasswordCommand, 0, PasswordAddress(PasswordAdmin, PasswordVerify)));
            QVERIFY(p.Verified(PasswordAdmin));
            store->DigitsToBuffer(digits, 0);
            p.HandleFrame(Frame(PasswordCommand, 0, PasswordAddress(kind, operation)));
            QVERIFY(!p.Verified(PasswordAdmin));
        }
    }

    void presetFillsEveryModeAndTheWorkingSet()
    {
        QTemporaryDir dir;
        auto table = std::make_unique<ParamStore>();
        table->BuildDefaults();
        // One value each on the SING side, the DISCO side and a device-wide address, plus an
        // equaliser gain, so every part of the file is seen to arrive.
        table->ParamTable.at(0, 17).value = 123;        // SING
        table->ParamTable.at(1, 1024).value = 42;       // DISCO
        table->ParamTable.at(0, 2598).value = 9;        // device-wide
        table->ParamTable.at(1, 8).gain = 300;
        const QString path = dir.filePath("venue.VT");
        QVERIFY(WritePresetFile(path, table->ParamTable));

        Processor p;
        QString error;
        QVERIFY2(p.LoadPreset(path, &error), qPrintable(error));
        // m = -1 checks the working set; 0 up to kModeCount - 1 check each stored mode.
        for (int m = -1; m < kModeCount; ++m) {
            const SlotTable& t = m < 0 ? p.WorkingSet() : p.StoredMode(m);
            QCOMPARE(t.at(0, 17).value, 123);
            QCOMPARE(t.at(1, 1024).value, 42);
            QCOMPARE(t.at(0, 2598).value, 9);
            QCOMPARE(t.at(1, 8).gain, 300);
        }

        // A file of another layout is refused whole: the processor would hold what it cannot send.
        table->ParamTable.at(0, 8).kind = KindPlain;
        QVERIFY(WritePresetFile(path, table->ParamTable));
        Processor other;
        QVERIFY(!other.LoadPreset(path, &error));
        QVERIFY2(error.contains(QStringLiteral("does not fit the processor: Music page: EQ9 gain (address 8, SING) is a value in the file, "
                                                "but an equaliser band in the processor")), qPrintable(error));
        // The refused load leaves the new processor's working set equal to a fresh processor's.
        QCOMPARE(other.WorkingSet().at(0, 17).value, Processor().WorkingSet().at(0, 17).value);
        // Restores the band kind so the next file differs only by its out-of-range value.
        table->ParamTable.at(0, 8).kind = KindEqBand;

        // A value off its scale is refused whole, never stored at the nearest end; so is a
        // file of the wrong size. Neither changes anything.
        table->ParamTable.at(0, 17).value = 70000;
        QVERIFY(WritePresetFile(path, table->ParamTable));
        QVERIFY(!p.LoadPreset(path, &error));
        QVERIFY2(error.contains(QStringLiteral("(address 17, SING): its value is 70000, outside the range 0 .. %1")
                                    .arg(ValueRange(KindPlain).max)),
                 qPrintable(error));
        // The earlier load's value is still there after the refusal.
        QCOMPARE(p.WorkingSet().at(0, 17).value, 123);
        // Cutting the file to 1000 bytes gives it the wrong size, which is also refused without
        // change.
        QFile::resize(path, 1000);
        QVERIFY(!p.LoadPreset(path, &error));
        QCOMPARE(p.WorkingSet().at(0, 17).value, 123);
    }

    void outputPipePacing()
    {
        const Clock::time_point t0 = Clock::now();
        // Reports leave at most one per 1 ms interval.
        OutputPipe pipe(1ms);
        pipe.Push(1, "a", t0);
        pipe.Push(1, "b", t0);
        pipe.Push(1, "c", t0 + 5ms);
        // The first report is due one interval after it was pushed.
        QCOMPARE(*pipe.NextDue(), t0 + 1ms);
        OutputPipe::Report r;
        // One microsecond early is still not due.
        QVERIFY(!pipe.PopDue(t0 + 999us, &r));
        QVERIFY(pipe.PopDue(t0 + 1ms, &r) && r.bytes == "a");
        // The second report waits a full interval after the first.
        QVERIFY(!pipe.PopDue(t0 + 1ms, &r));
        // Popping late still reports the scheduled time: b at t0 + 2 ms, one interval after a; c
        // waits for its own push time plus the interval, t0 + 6 ms.
        QVERIFY(pipe.PopDue(t0 + 10ms, &r) && r.bytes == "b" && r.due == t0 + 2ms);
        QVERIFY(pipe.PopDue(t0 + 10ms, &r) && r.bytes == "c" && r.due == t0 + 6ms);
    }

    // A 129-byte reply leaves in reports of 60, 60 and 9 bytes, one per interval,
    // each counted from the end of the last, whenever the caller asks.
    void inputPipePacking()
    {
        const Clock::time_point t0 = Clock::now();
        InputPipe pipe(1ms);
        pipe.Enqueue(QByteArray(129, 'r'), t0);
        // The heartbeat arrives while the reply is still leaving, so it joins the 9-byte
        // remainder, making the third report 10 bytes.
        pipe.Enqueue(QByteArray(1, '\xFF'), t0 + 1500us);  // a heartbeat joins the last report
        QList<int> sizes;
        QList<Clock::time_point> dues;
        QByteArray payload;
        Clock::time_point due;
        // Asking at t0 + 1 s collects everything, but each report still carries its own paced due
        // time.
        while (pipe.PopDue(t0 + 1s, &payload, &due)) {
            sizes << int(payload.size());
            dues << due;
        }
        QCOMPARE(sizes, (QList<int>{60, 60, 10}));
        // Each report is due one interval after the one before, at 1, 2 and 3 ms.
        QCOMPARE(dues, (QList<Clock::time_point>{t0 + 1ms, t0 + 2ms, t0 + 3ms}));
        QVERIFY(pipe.Idle());

        // With a zero interval a payload is due at once, in the same instant it was queued.
        InputPipe unpaced(0ms);
        unpaced.Enqueue("xy", t0);
        QVERIFY(unpaced.PopDue(t0, &payload));
        QCOMPARE(payload, QByteArray("xy"));
    }

    void faultCommands_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("delayMs");
        // Every accepted row expects delayMs 1000, the value used when no delay is given; only
        // "delay 1 250" sets it.
        QTest::newRow("drop") << "drop 3" << true << int(FaultCommand::Drop) << 3 << 1000;
        QTest::newRow("delay default") << "  delay 2" << true << int(FaultCommand::Delay) << 2 << 1000;
        QTest::newRow("delay ms") << "delay 1 250" << true << int(FaultCommand::Delay) << 1 << 250;
        // Command words are matched regardless of case and leading spaces are skipped.
        QTest::newRow("corrupt") << "CORRUPT 1" << true << int(FaultCommand::Corrupt) << 1 << 1000;
        QTest::newRow("late") << "late 2" << true << int(FaultCommand::Late) << 2 << 1000;
        // For silent the count column holds how many reply codes were listed; "silent 1 11" lists
        // two.
        QTest::newRow("silent") << "silent 1 11" << true << int(FaultCommand::Silent) << 2 << 1000;
        // "silent off" is accepted with no codes.
        QTest::newRow("silent off") << "silent off" << true << int(FaultCommand::Silent) << 0 << 1000;
        QTest::newRow("silent nothing") << "silent" << false << 0 << 0 << 0;
        // Codes above 255 are refused.
        QTest::newRow("silent beyond a byte") << "silent 256" << false << 0 << 0 << 0;
        QTest::newRow("heartbeats off") << "heartbeats off" << true << int(FaultCommand::HeartbeatsOff) << 0 << 1000;
        QTest::newRow("heartbeats resume") << "heartbeats resume" << true << int(FaultCommand::HeartbeatsOn) << 0
                                           << 1000;
        QTest::newRow("unplug") << "unplug" << true << int(FaultCommand::Unplug) << 0 << 1000;
        QTest::newRow("replug") << "replug" << true << int(FaultCommand::Replug) << 0 << 1000;
        QTest::newRow("keyreset") << "keyreset" << true << int(FaultCommand::KeyReset) << 0 << 1000;
        // Blank lines and comments parse as None, not as errors.
        QTest::newRow("blank") << "   " << true << int(FaultCommand::None) << 0 << 1000;
        QTest::newRow("comment") << "# note" << true << int(FaultCommand::None) << 0 << 1000;
        QTest::newRow("no count") << "drop" << false << 0 << 0 << 0;
        QTest::newRow("negative") << "drop -1" << false << 0 << 0 << 0;
        // Commands that take no argument refuse any extra word.
        QTest::newRow("extra word") << "unplug now" << false << 0 << 0 << 0;
        QTest::newRow("unknown") << "explode" << false << 0 << 0 << 0;
    }
    void faultCommands()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(int, delayMs);
        FaultCommand c;
        QString error;
        QCOMPARE(ParseFaultCommand(line, &c, &error), ok);
        // An error text is set exactly when parsing fails.
        QCOMPARE(error.isEmpty(), ok);
        if (!ok)
            return;
        QCOMPARE(int(c.kind), kind);
        // Silent keeps its codes in a list, so its count is the list size; the other kinds use the
        // count field.
        QCOMPARE(c.kind == FaultCommand::Silent ? int(c.codes.size()) : c.count, count);
        QCOMPARE(c.delayMs, delayMs);
    }
};

// Runs the tests without a GUI application, since nothing here opens a window or a socket.
QTEST_GUILESS_MAIN(TestEmulatorModel)
#include "test_emulator_model.moc"
