#include "platform/HeapPages.h"

#include <QFile>
#include <QtTest>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace vt;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VT_SANITIZED_ALLOCATOR)
constexpr bool kSanitizedAllocator = true;
#else
constexpr bool kSanitizedAllocator = false;
#endif

// The heap of large pages: on a Linux system that has them, part of the heap carries the
// advice afterwards, and the allocator works on as before.
class TestHeapPages : public QObject {
    Q_OBJECT

    // Kilobytes of heap regions advised to use large pages ("hg" among a region's flags).
    static qint64 AdvisedHeapKilobytes()
    {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        qint64 total = 0;
        bool heap = false;
        qint64 size = 0;
        for (const QByteArray& line : smaps.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 5 && words[0].contains('-') && !line.startsWith("VmFlags")) {
                heap = words.last() == "[heap]";
                size = 0;
            } else if (line.startsWith("Size:")) {
                size = words.value(1).toLongLong();
            } else if (line.startsWith("VmFlags:") && heap && words.contains("hg")) {
                total += size;
            }
        }
        return total;
    }

private slots:
    void heapGrowsInLargePages()
    {
#if !defined(Q_OS_LINUX)
        QSKIP("only Linux backs ordinary memory with large pages");
#endif
        if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
            QSKIP("no large pages for ordinary memory on this system");
        if (kSanitizedAllocator)
            QSKIP("the address sanitizer's allocator has no such heap");
        platform::UseLargePagesForTheHeap();
        // Whole large pages of the sixteen megabytes the heap grew by.
        QVERIFY2(AdvisedHeapKilobytes() >= 12 * 1024, qPrintable(QString::number(AdvisedHeapKilobytes())));

        // Many small blocks, as a window's objects are, written and read back.
        std::vector<std::uint32_t*> blocks;
        for (std::uint32_t i = 0; i < 50000; ++i) {
            auto* block = static_cast<std::uint32_t*>(std::malloc(64));
            QVERIFY(block);
            for (int k = 0; k < 16; ++k)
                block[k] = i * 16 + std::uint32_t(k);
            blocks.push_back(block);
        }
        for (std::uint32_t i = 0; i < blocks.size(); ++i) {
            for (int k = 0; k < 16; ++k)
                if (blocks[i][k] != i * 16 + std::uint32_t(k))
                    QFAIL("a block changed");
            std::free(blocks[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestHeapPages)
#include "test_heap_pages.moc"
