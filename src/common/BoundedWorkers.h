#pragma once

#include <QString>

#include <functional>

namespace vt {

// Runs job(0) .. job(count - 1), each once, on at most maxThreads threads of their own,
// and returns when every job has ended. A thread the system refuses (a limit on processes
// or on memory) is done without: the threads that did start share the jobs. False, with
// *why set and no job run, only when not even one thread could be started.
bool RunOnWorkers(int count, int maxThreads, const std::function<void(int index)>& job, QString* why = nullptr);

} // namespace vt
