#include "link/HidReader.h"

#include <system_error>

namespace vt {

HidReader::HidReader(HidDevice& device, int waitMs, Deliver deliver)
    : device_(device), waitMs_(waitMs), deliver_(std::move(deliver))
{
    // A limit on processes or memory makes the system refuse a thread: the device is then
    // not read (and its owner told), not the program ended.
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        startError_ = QString::fromLocal8Bit(e.what());
    }
}

HidReader::~HidReader() { Stop(); }

void HidReader::Stop()
{
    stop_ = true;
    device_.Interrupt();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void HidReader::Run()
{
    QByteArray report;
    while (!stop_) {
        int got = device_.ReadReport(report, waitMs_);
        if (got == 0)
            continue;
        QList<QByteArray> batch;
        while (got > 0) {
            batch << report;
            got = stop_ ? 0 : device_.ReadReport(report, 0);
        }
        const bool failed = got < 0;
        const bool more = stop_ || deliver_(std::move(batch), failed);
        if (failed || !more)
            return;
    }
}

} // namespace vt
