/*
 * Feeds byte streams to ReceiveParser and checks, through a recording observer, which effects it
 * reports. FF and FD markers are reported wherever they fall and are kept out of frames. A frame
 * starts at FE and is taken only when its length is whole and its checksum matches. A taken frame
 * identifies the device while the link is offline and is a reply once the link is online. The
 * recorder's online flag is what the parser reads through LinkOnline, and identification turns it
 * on, so each test sets it first. BuildReplyFrame from the codec makes every frame the parser must
 * accept.
 */
#include "support/Bytes.h"
#include "link/FrameCodec.h"
#include "link/ReceiveParser.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vt;
using vt::test::Bytes;

namespace {

// Records every effect the parser reports.
struct Recorder : ReceiveObserver {
    // Read by the parser through LinkOnline; each test sets it, and OnIdentified turns it on.
    bool online = false;
    int watchdogResets = 0;
    int keyResets = 0;
    int checksumFailures = 0;
    QList<QByteArray> goodFrames;
    // The whole frame's length as reported: payload plus the start, length and checksum bytes,
    // which fuzz checks as payload size + 3.
    QList<int> goodLengths;
    QList<QByteArray> replies;
    QList<bool> identified;

    bool LinkOnline() const override { return online; }
    void OnWatchdogReset() override { ++watchdogResets; }
    void OnKeyShiftReset() override { ++keyResets; }
    void OnGoodFrame(const QByteArray& payload, int length) override
    {
        goodFrames << payload;
        goodLengths << length;
    }
    void OnReply(const QByteArray& payload, int) override { replies << payload; }
    void OnIdentified(bool variantB) override
    {
        identified << variantB;
        online = true;
    }
    void OnChecksumFailure() override { ++checksumFailures; }
};

} // namespace

class TestReceiveParser : public QObject {
    Q_OBJECT

private slots:
    // The frame is cut at bytes 2, 4 and 5, as input reports would bring it, with three FF
    // heartbeats among the pieces; the reply appears only once the last piece completes it.
    void replySplitAcrossReportsWithHeartbeats()
    {
        Recorder rec;
        rec.online = true;
        ReceiveParser parser(rec);
        const QByteArray frame = BuildReplyFrame(Bytes({9, 3, 4, 0, 200}));
        parser.ReceiveBytes(frame.left(2) + Bytes({0xFF}));
        parser.ReceiveBytes(Bytes({0xFF}) + frame.mid(2, 2));
        QVERIFY(rec.replies.isEmpty());
        parser.ReceiveBytes(frame.mid(4, 1) + Bytes({0xFF}) + frame.mid(5));
        // One reset for each FF, even inside a frame, and none of the FFs reaches the payload.
        QCOMPARE(rec.watchdogResets, 3);
        QCOMPARE(rec.replies, QList<QByteArray>{Bytes({9, 3, 4, 0, 200})});
        QCOMPARE(parser.ReplyBuffer(), Bytes({9, 3, 4, 0, 200}));
        // Five payload bytes plus 3 framing bytes.
        QCOMPARE(parser.ReplyLength(), 8);
    }

    void keyResetInsideAFrameIsNotPartOfIt()
    {
        Recorder rec;
        rec.online = true;
        ReceiveParser parser(rec);
        const QByteArray frame = BuildReplyFrame(Bytes({1, 2, 3}));
        // The FD falls after the start, the length and the first payload byte; the reply still
        // comes out whole, so FD is dropped rather than taken as data.
        parser.ReceiveBytes(frame.left(3) + Bytes({0xFD}) + frame.mid(3));
        QCOMPARE(rec.keyResets, 1);
        QCOMPARE(rec.replies, QList<QByteArray>{Bytes({1, 2, 3})});
    }

    // Checksums that come out as FD .. FF travel as 00 and are accepted.
    void markerChecksumsAccepted_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // FE 05 a b: sum = 259 + a + b.
        QTest::newRow("FD") << Bytes({125, 125});
        // FE row: 259 + 125 + 126 = 510, and 510 mod 256 = 254.
        QTest::newRow("FE") << Bytes({125, 126});
        QTest::newRow("FF") << Bytes({125, 127});
    }
    void markerChecksumsAccepted()
    {
        QFETCH(QByteArray, payload);
        const QByteArray frame = BuildReplyFrame(payload);
        // The codec sends each of these checksums as 00, so the parser has to accept 00 in their
        // place.
        QCOMPARE(int(static_cast<std::uint8_t>(frame.back())), 0);
        Recorder rec;
        rec.online = true;
        ReceiveParser parser(rec);
        parser.ReceiveBytes(frame);
        QCOMPARE(rec.replies, QList<QByteArray>{payload});
    }

    void identification_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("identified");  // -1 none, 0 variant A, 1 variant B
        QTest::addColumn<bool>("reply");
        // Offline, the name followed by an underscore identifies the device, and the letter before
        // the underscore picks variant B or A; the A row shows that text may follow the
        // underscore.
        QTest::newRow("B offline") << QByteArray("KT-P29B_") << false << 1 << false;
        QTest::newRow("A offline") << QByteArray("KT-P29A_V1.2") << false << 0 << false;
        // Online, the same name is an ordinary reply and identifies nothing.
        QTest::newRow("B online is a reply") << QByteArray("KT-P29B_") << true << -1 << true;
        QTest::newRow("no underscore") << QByteArray("KT-P29B-") << false << -1 << false;
        QTest::newRow("other name") << QByteArray("KT-P28B_") << false << -1 << false;
        // Seven bytes, one short of the name plus its underscore.
        QTest::newRow("too short") << QByteArray("KT-P29B") << false << -1 << false;
        QTest::newRow("offline plain reply ignored") << Bytes({9, 2}) << false << -1 << false;
    }
    void identification()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, online);
        QFETCH(int, identified);
        QFETCH(bool, reply);
        Recorder rec;
        rec.online = online;
        ReceiveParser parser(rec);
        parser.ReceiveBytes(BuildReplyFrame(payload));
        QCOMPARE(rec.identified, identified < 0 ? QList<bool>{} : QList<bool>{identified == 1});
        QCOMPARE(rec.replies.size(), reply ? 1 : 0);
        // Every row, whether it identified, replied or did neither, is still a good frame.
        QCOMPARE(rec.goodFrames, QList<QByteArray>{payload});
    }

    void emptyPayloadIsNoReply()
    {
        Recorder rec;
        rec.online = true;
        ReceiveParser parser(rec);
        // A three-byte frame with nothing in it is good, but there is no reply to give.
        parser.ReceiveBytes(BuildReplyFrame({}));
        QCOMPARE(rec.goodFrames.size(), 1);
        QVERIFY(rec.replies.isEmpty());
    }

    void badChecksumIsDroppedUntilTheNextStart()
    {
        Recorder rec;
        rec.online = true;
        ReceiveParser parser(rec);
        QByteArray bad = BuildReplyFrame(Bytes({9, 4}));
        // Payload {9, 4}: checksum 254 + 5 + 9 + 4 = 272, which is 16; the bad frame ends in 17,
        // which is not a marker, so only the check fails.
        bad[bad.size() - 1] = static_cast<char>(bad.back() + 1);
        const QByteArray good = BuildReplyFrame(Bytes({9, 5}));
        // After the bad frame, a good frame's body without its start byte is ignored.
        parser.ReceiveBytes(bad + good.mid(1) + good);
        // One failure for the bad frame; the copy without a start byte that follows raises none,
        // since no frame is open then.
        QCOMPARE(rec.checksumFailures, 1);
        QCOMPARE(rec.replies, QList<QByteArray>{Bytes({9, 5})});
        QCOMPARE(kChecksumFailureText, QStringLiteral("数据校验失败！"));
    }

    void shortLengthsAndRestarts()
    {
        Recorder rec;
        rec.online = true;
        ReceiveParser parser(rec);
        // Length bytes 0, 1, 2 never yield a frame; bytes before a start are ignored.
        parser.ReceiveBytes(Bytes({1, 2, 3, 0xFE, 0, 0xFE, 1, 0xFE, 2, 0x00, 0x00}));
        // FE 0, FE 1 and FE 2 0 0 give lengths below 3, too few for start, length and checksum, so
        // none of them completes.
        QVERIFY(rec.goodFrames.isEmpty());
        // A start byte inside a frame begins a new frame.
        const QByteArray good = BuildReplyFrame(Bytes({9, 6}));
        // FE 10 asks for a ten-byte frame, but the good frame's FE cuts it short after 1 2, and
        // the good frame is then taken whole.
        parser.ReceiveBytes(Bytes({0xFE, 10, 1, 2}) + good);
        QCOMPARE(rec.replies, QList<QByteArray>{Bytes({9, 6})});
        // ResetIndex forgets a half frame.
        parser.ReceiveBytes(good.left(3));
        // good.left(3) is the start, the length and the first payload byte; after the reset the
        // rest has no start byte and is ignored.
        parser.ResetIndex();
        parser.ReceiveBytes(good.mid(3));
        QCOMPARE(rec.replies.size(), 1);
        // The forgotten half frame is dropped without a checksum being judged.
        QCOMPARE(rec.checksumFailures, 0);
    }

    // Random, truncated and corrupted streams: no crash, and every frame reported good
    // appears in the stream (markers removed) with a correct checksum.
    void fuzz()
    {
        auto* rng = QRandomGenerator::global();
        // 400 rounds, each one a stream of at least 600 bytes built from random chunks.
        for (int round = 0; round < 400; ++round) {
            QByteArray stream;
            while (stream.size() < 600) {
                switch (rng->bounded(5)) {
                case 0: {  // random bytes, marker-heavy
                    // 1 to 39 bytes, each with a one-in-three chance of coming from FA..FF, so
                    // markers are frequent.
                    for (int i = rng->bounded(1, 40); i > 0; --i)
                        stream.append(static_cast<char>(rng->bounded(3) == 0 ? rng->bounded(0xFA, 0x100)
                                                                             : rng->bounded(256)));
                    break;
                }
                case 1:
                case 2: {  // a good frame, possibly truncated or with one byte changed
                    // Payload bytes stay in 0..249, so no marker byte appears inside a payload.
                    QByteArray payload(rng->bounded(0, 40), '\0');
                    for (char& c : payload)
                        c = static_cast<char>(rng->bounded(250));
                    QByteArray f = BuildReplyFrame(payload);
                    // 0 truncates the frame to 1..size-1 bytes, 1 overwrites one byte after the
                    // start with a random value, and 2 and 3 leave the frame intact.
                    const int mutation = rng->bounded(4);
                    if (mutation == 0)
                        f.truncate(rng->bounded(1, int(f.size())));
                    else if (mutation == 1)
                        f[rng->bounded(1, int(f.size()))] = static_cast<char>(rng->bounded(256));
                    stream.append(f);
                    break;
                }
                case 3: stream.append(static_cast<char>(0xFF)); break;
                default: stream.append(static_cast<char>(0xFE)); break;
                }
            }

            Recorder rec;
            rec.online = rng->bounded(2) == 1;
            ReceiveParser parser(rec);
            int pos = 0;
            while (pos < stream.size()) {  // deliver in report-sized pieces
                // Pieces of 1 to 60 bytes, cut anywhere, including inside frames.
                const int n = std::min(int(stream.size()) - pos, rng->bounded(1, 61));
                parser.ReceiveBytes(stream.mid(pos, n));
                pos += n;
                // The link can come online partway through (1 in 50 per piece) and never goes back
                // offline, so good frames land both as identifications and as replies.
                rec.online = rec.online || rng->bounded(50) == 0;
            }

            QByteArray body;  // what the assembler sees: markers other than FE removed
            for (char c : stream) {
                const auto b = static_cast<std::uint8_t>(c);
                // FE stays, because the frames that BuildReplyFrame makes begin with it.
                if (b != 0xFF && b != 0xFD)
                    body.append(c);
            }
            for (int i = 0; i < rec.goodFrames.size(); ++i) {
                const QByteArray& payload = rec.goodFrames[i];
                QCOMPARE(rec.goodLengths[i], int(payload.size()) + 3);
                const QByteArray expected = BuildReplyFrame(payload);
                QVERIFY(!expected.isEmpty());
                // Re-encoding the payload must give a run of bytes that is present in the stream
                // once the markers are removed, so no frame reported good can be pieced together
                // from scattered bytes.
                QVERIFY2(body.contains(expected), "a frame reported good is not in the stream as a valid frame");
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestReceiveParser)
#include "test_receive_parser.moc"
