#pragma once

// One program per processor. Every program that opens a HID device receives its input
// reports, so two programs talking to one processor take each other's replies (a read
// in the editor filled with what vtctl asked for). The editor and vtctl therefore note
// in a per-user folder which device each holds open, and a second program is refused
// with the holder's name. A note left by a program that died is taken over.

#include <QLockFile>
#include <QString>

#include <memory>

namespace vt {

class DeviceLock {
public:
    DeviceLock();
    ~DeviceLock();

    // Takes the device at path (as USB_Comm names it). False, with *refusal saying who
    // holds it ("The processor is in use by vtctl (process 4242)."), when another
    // program does, or why the note cannot be made.
    bool Take(const QString& devicePath, QString* refusal = nullptr);
    void Release();
    bool Held() const { return lock_ != nullptr; }

    // VELTRANE_LOCK_DIR, else the platform's per-user folder; always absolute.
    static QString Folder();
    // The note of the device at path, present while a program holds the device.
    static QString FileFor(const QString& devicePath);

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace vt
