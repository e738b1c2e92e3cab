/*
 * Hands job indices out from one shared atomic counter to as many threads as start, at most
 * maxThreads and at most count, and joins each of them before returning.
 */
#include "common/BoundedWorkers.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace vt {

bool RunOnWorkers(int count, int maxThreads, const std::function<void(int index)>& job, QString* why)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        // next++ hands each index to exactly one thread, and a thread stops once it draws an index
        // of count or more.
        for (int i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> workers;
    QString refused;
    // For example, count 5 and maxThreads 0 give min(5, 1) = 1 thread, while count 0 starts no
    // thread and returns true.
    const int wanted = std::min(count, std::max(1, maxThreads));
    for (int i = 0; i < wanted; ++i) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error& e) {
            refused = QString::fromLocal8Bit(e.what());
            break;
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    if (count > 0 && workers.empty()) {
        if (why)
            *why = QStringLiteral("the system refused to start a thread (%1); a limit on processes or memory is too low")
                       .arg(refused);
        return false;
    }
    return true;
}

} // namespace vt
