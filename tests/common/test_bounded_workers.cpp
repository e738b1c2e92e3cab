// Jobs run on a bounded number of threads: every job exactly once, never more threads
// at once than the bound.

#include "common/BoundedWorkers.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace vt;

class TestBoundedWorkers : public QObject {
    Q_OBJECT

private slots:
    void everyJobOnceWithinTheBound_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maxThreads");
        QTest::newRow("no jobs") << 0 << 4;
        QTest::newRow("one job") << 1 << 4;
        QTest::newRow("more jobs than threads") << 60 << 4;
        QTest::newRow("fewer jobs than threads") << 3 << 16;
    }
    void everyJobOnceWithinTheBound()
    {
        QFETCH(int, count);
        QFETCH(int, maxThreads);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        std::atomic<int> running{0};
        std::atomic<int> most{0};
        QString why;
        QVERIFY(RunOnWorkers(count, maxThreads, [&](int i) {
            const int now = ++running;
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            // Long enough for the other threads to be running too.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++runs[static_cast<std::size_t>(i)];
            --running;
        }, &why));
        for (int i = 0; i < count; ++i)
            QCOMPARE(runs[static_cast<std::size_t>(i)].load(), 1);
        QVERIFY(most <= std::min(count, maxThreads));
        QVERIFY(why.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBoundedWorkers)
#include "test_bounded_workers.moc"
