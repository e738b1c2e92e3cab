// The worker decodes in queue order; the GUI thread takes what is done, waits only for the
// image in hand, and decodes what is still queued itself.

#include "controls/SkinDecoder.h"

#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace vt;

namespace {

// A decoder whose work the test sees and holds: the image of id n is n pixels wide, and
// decoding the held id waits until the test lets it go.
struct Worker {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> decoded;  // in the order the worker started them
    int held = -1;
    bool released = false;

    QImage Decode(int id)
    {
        std::unique_lock lock(mutex);
        decoded.push_back(id);
        changed.notify_all();
        changed.wait(lock, [&] { return id != held || released; });
        return QImage(id, 1, QImage::Format_ARGB32_Premultiplied);
    }
    void WaitFor(std::size_t count)
    {
        std::unique_lock lock(mutex);
        QVERIFY(changed.wait_for(lock, std::chrono::seconds(10), [&] { return decoded.size() >= count; }));
    }
    void Release()
    {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

} // namespace

class TestSkinDecoder : public QObject {
    Q_OBJECT

private slots:
    void takesDoneWaitsForTheOneInHandAndLeavesTheQueuedToTheCaller()
    {
        Worker w;
        w.held = 1;
        SkinDecoder decoder([&w](int id) { return w.Decode(id); });
        for (int id : {1, 2, 3})
            decoder.Queue(id, false);
        w.WaitFor(1);  // the worker holds 1
        // Still queued: the caller's; the worker skips it.
        QVERIFY(!decoder.Take(3).has_value());
        // Ahead of 2.
        decoder.Queue(4, true);
        // In hand: Take waits for it.
        std::thread release([&w] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            w.Release();
        });
        const std::optional<QImage> one = decoder.Take(1);
        release.join();
        QVERIFY(one.has_value());
        QCOMPARE(one->width(), 1);
        w.WaitFor(3);  // 4 and 2 started: being decoded or done
        for (int id : {4, 2}) {
            const std::optional<QImage> image = decoder.Take(id);
            QVERIFY(image.has_value());
            QCOMPARE(image->width(), id);
        }
        // Taken once; queued again, not decoded again; never queued: nothing.
        QVERIFY(!decoder.Take(2).has_value());
        decoder.Queue(2, true);
        QVERIFY(!decoder.Take(5).has_value());
        QTest::qWait(50);
        const std::lock_guard lock(w.mutex);
        QCOMPARE(w.decoded, (std::vector<int>{1, 4, 2}));
    }

    void stopsAfterTheImageInHand()
    {
        Worker w;
        w.held = 7;
        std::thread release;
        {
            SkinDecoder decoder([&w](int id) { return w.Decode(id); });
            for (int id = 7; id < 40; ++id)
                decoder.Queue(id, false);
            w.WaitFor(1);
            release = std::thread([&w] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                w.Release();
            });
        }
        release.join();
        const std::lock_guard lock(w.mutex);
        QVERIFY2(w.decoded.size() < 33, "the whole queue was decoded before the decoder went");
    }
};

QTEST_GUILESS_MAIN(TestSkinDecoder)
#include "test_skin_decoder.moc"
