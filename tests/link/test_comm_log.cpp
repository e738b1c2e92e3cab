/*
 * Checks how CommLog turns link events into text. Nothing is recorded until setLogOn(true). Each
 * sent frame and link event then gets its own line, received reports are joined onto one receive
 * line, a report holding a single FF byte is hidden while sync byte logging is off, and password
 * frames show their digits and checksum only as asterisks.
 */
#include "support/Bytes.h"
#include "link/CommLog.h"
#include "link/FrameCodec.h"
#include "link/LinkState.h"
#include "model/ParamStore.h"

#include <QTest>

using namespace vt;
using vt::test::Bytes;

class TestCommLog : public QObject {
    Q_OBJECT

private slots:
    void nothingIsWrittenWhileTheLogIsOff()
    {
        CommLog log;
        // These are the same events linesOfTheLink logs, sent here before setLogOn, so each of
        // them must respect the off state.
        log.FrameSent(Bytes({0xFE, 9, 0x23, 0x23, 0x23, 9, 0x23, 0x23, 0x22}));
        log.HeartbeatSent();
        log.SearchSent();
        log.OnlineEntered();
        log.ChecksumFailed();
        log.ReportReceived(Bytes({0xFF}));
        QVERIFY(log.text().isEmpty());
    }

    void linesOfTheLink()
    {
        CommLog log;
        log.setLogOn(true);
        // A frame is written as two-digit uppercase hex bytes joined by commas after the send
        // prefix.
        log.FrameSent(Bytes({0xFE, 0x09, 0x23, 0x23, 0x23, 0x09, 0x23, 0x23, 0xAB}));
        log.HeartbeatSent();
        log.SearchSent();
        log.OnlineEntered();
        log.ChecksumFailed();
        QCOMPARE(log.text(),
                 QStringLiteral("\n发送: FE,09,23,23,23,09,23,23,AB"
                                "\n发送同步字FF"
                                "\n联机查找: 发送(FE FA 23 23 23 0F + 'ZEL_CTRL' + 21)到USB"
                                "\n已进入联机！"
                                "\n数据校验失败！"));
    }

    // Received reports run together on one line until any other line is written;
    // the next report's first byte follows without a comma.
    void receivedReportsShareALine()
    {
        CommLog log;
        log.setLogOn(true);
        log.ReportReceived(Bytes({0xFE, 0x05}));
        log.ReportReceived(Bytes({0x01, 0x02, 0x08}));
        log.ReportReceived(Bytes({0xFF}));
        log.HeartbeatSent();
        log.ReportReceived(Bytes({0xFF}));
        // The report FE,05 is followed by 01,02,08 as "0501,02,08" with no comma between them; the
        // heartbeat line then ends the receive line, so the next FF starts a new one.
        QCOMPARE(log.text(), QStringLiteral("\n接收: FE,0501,02,08FF\n发送同步字FF\n接收: FF"));
    }

    void syncByteLoggingOffHidesHeartbeatsOnly()
    {
        CommLog log;
        log.setLogOn(true);
        log.setSyncByteLogging(false);
        log.HeartbeatSent();
        log.ReportReceived(Bytes({0xFF}));
        QVERIFY(log.text().isEmpty());
        // Only a report of a single FF byte is hidden: FF,FF is kept, the lone FF after it is
        // dropped, and 03 joins the same line.
        log.ReportReceived(Bytes({0xFF, 0xFF}));
        log.ReportReceived(Bytes({0xFF}));
        log.ReportReceived(Bytes({0x03}));
        QCOMPARE(log.text(), QStringLiteral("\n接收: FF,FF03"));
    }

    // The digits of a password command never reach the log, nor the checksum
    // that would give their sum away; the release command has nothing to hide.
    void passwordDigitsAreMasked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("expected");
        // The length byte counts the 6 header bytes, the digits and the checksum: 6 + 6 + 1 = 13
        // (0D), shown as 6 masked digits plus a masked checksum.
        QTest::newRow("verify admin") << 2 << 0 << "913572" << "发送: FE,08,00,02,00,0D,**,**,**,**,**,**,**";
        QTest::newRow("verify lock") << 0 << 0 << "9135" << "发送: FE,08,00,00,00,0B,**,**,**,**,**";
        QTest::newRow("change lock") << 0 << 1 << "91354680"
                                     << "发送: FE,08,00,00,01,0F,**,**,**,**,**,**,**,**,**";
        // Release carries the ## payload (23,23), so its checksum 59 is shown as is.
        QTest::newRow("release") << 2 << 2 << "" << "发送: FE,08,00,02,02,09,23,23,59";
    }
    void passwordDigitsAreMasked()
    {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(QString, digits);
        QFETCH(QString, expected);
        ParamStore store;
        store.BuildDefaults();
        store.DigitsToBuffer(digits, 0);
        LinkState link;
        QByteArray frame;
        QVERIFY(BuildFrame(store, link, PasswordCommand, 0, PasswordAddress(kind, operation), frame));
        CommLog log;
        log.setLogOn(true);
        log.FrameSent(frame);
        QCOMPARE(log.text(), QStringLiteral("\n") + expected);
    }
};

QTEST_GUILESS_MAIN(TestCommLog)
#include "test_comm_log.moc"
