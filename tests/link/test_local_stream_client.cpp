// The client end of the local stream on the system's own calls, against the QLocalServer the
// virtual device listens with: names, the exchange both ways, the end of the stream.

#include "platform/LocalStreamClient.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QRandomGenerator>
#include <QTest>
#include <QTemporaryDir>

using namespace vt::platform;

namespace {

// A relative name, as QLocalServer places it (the temporary folder, or a pipe of that name).
QString UniqueName()
{
    return QStringLiteral("veltrane-stream-test-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// What the client's handlers saw.
struct Seen {
    QByteArray received;
    qint64 written = 0;
    int closed = 0;
};

LocalStreamClient::Handlers Record(Seen& seen)
{
    return {[&seen](const QByteArray& bytes) { seen.received += bytes; },
            [&seen](qint64 n) { seen.written += n; }, [&seen] { ++seen.closed; }};
}

// A server listening under a fresh name and a client connected to it; peer is the server's end.
struct Pair {
    QLocalServer server;
    LocalStreamClient client;
    QLocalSocket* peer = nullptr;

    bool Open()
    {
        const QString name = UniqueName();
        if (!server.listen(name) || !client.Connect(name, 1000) || !server.waitForNewConnection(2000))
            return false;
        peer = server.nextPendingConnection();
        return peer != nullptr;
    }
};

QByteArray Pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 977) & 0xFF);
    return bytes;
}

} // namespace

class TestLocalStreamClient : public QObject {
    Q_OBJECT

private slots:
    void connectsOnlyWhereAServerListens_data()
    {
        QTest::addColumn<bool>("absolute");
        QTest::newRow("relative name") << false;
        QTest::newRow("full name") << true;
    }

    void connectsOnlyWhereAServerListens()
    {
        QFETCH(bool, absolute);
        QTemporaryDir dir;
#ifdef Q_OS_WIN
        const QString name = absolute ? QStringLiteral("\\\\.\\pipe\\") + UniqueName() : UniqueName();
#else
        const QString name = absolute ? dir.filePath(QStringLiteral("s.sock")) : UniqueName();
#endif
        LocalStreamClient client;
        QVERIFY(!client.Connect(name, 200));
        QVERIFY(!client.IsConnected());
        QVERIFY(!client.Write("x"));

        QLocalServer server;
        QVERIFY2(server.listen(name), qPrintable(server.errorString()));
        QVERIFY(client.Connect(name, 1000));
        QVERIFY(client.IsConnected());
        QVERIFY(server.waitForNewConnection(2000));
        client.Abort();
        QVERIFY(!client.IsConnected());
    }

    // More than a socket or pipe buffer each way: writes that only partly go out, and reads
    // that come in pieces, must still give every byte once and in order.
    void carriesBytesBothWaysInOrder()
    {
        Pair pair;
        QVERIFY(pair.Open());
        LocalStreamClient& client = pair.client;
        QLocalSocket* peer = pair.peer;

        // The server greets before the client starts: the greeting is the first thing read.
        peer->write("hello");
        peer->flush();
        Seen seen;
        QObject context;
        const QByteArray toServer = Pattern(3 << 20);
        QVERIFY(client.Write(toServer.left(100)));  // queued before the start
        client.Start(Record(seen), &context);
        QVERIFY(client.Write(toServer.mid(100)));

        const QByteArray toClient = Pattern(2 << 20) + QByteArray("end");
        QByteArray atServer;
        qint64 sentToClient = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                atServer += peer->readAll();
                if (sentToClient < toClient.size() && peer->bytesToWrite() < (256 << 10)) {
                    const QByteArray piece = toClient.mid(sentToClient, 64 << 10);
                    sentToClient += peer->write(piece);
                }
                return atServer.size() >= toServer.size() && seen.received.size() >= toClient.size() + 5;
            },
            30000));
        QCOMPARE(atServer, toServer);
        QCOMPARE(seen.received, QByteArray("hello") + toClient);
        QCOMPARE(seen.written, qint64(toServer.size()));
        QCOMPARE(seen.closed, 0);
    }

    void tellsOnceWhenTheServerCloses()
    {
        Pair pair;
        QVERIFY(pair.Open());
        LocalStreamClient& client = pair.client;
        QLocalSocket* peer = pair.peer;
        Seen seen;
        QObject context;
        client.Start(Record(seen), &context);
        peer->write("last words");
        peer->flush();
        peer->disconnectFromServer();
        QVERIFY(QTest::qWaitFor([&] { return seen.closed > 0; }, 10000));
        QCOMPARE(seen.received, QByteArray("last words"));  // what came before the end is kept
        QVERIFY(!client.IsConnected());
        QVERIFY(!client.Write("more"));
        QTest::qWait(50);
        QCOMPARE(seen.closed, 1);
    }

    // A handler that drops the stream (as the host does with a device that floods it) ends
    // it there: no handler runs after, and nothing breaks when the loop turns on.
    void abortFromAHandlerStopsEverything()
    {
        Pair pair;
        QVERIFY(pair.Open());
        LocalStreamClient& client = pair.client;
        QLocalSocket* peer = pair.peer;
        int calls = 0;
        QObject context;
        client.Start({[&](const QByteArray&) {
                          ++calls;
                          client.Abort();
                      },
                      [&](qint64) { ++calls; }, [&] { ++calls; }},
                     &context);
        peer->write(Pattern(1 << 20));
        peer->flush();
        QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 10000));
        QVERIFY(!client.IsConnected());
        peer->write("after");
        peer->disconnectFromServer();
        QTest::qWait(100);
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestLocalStreamClient)
#include "test_local_stream_client.moc"
