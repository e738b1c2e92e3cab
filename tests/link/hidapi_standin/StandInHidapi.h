#pragma once

// A stand-in for the hidapi library, for tests: the hid_* functions the editor's
// hidapi backend calls, served by the virtual devices of one folder, so that the
// code every real processor goes through (HidapiBackend under USB_Comm) runs in the
// suite against the emulator. Linked into a test program, its hid_* definitions take
// the place of the system library's.
//
// What it imitates of a real device: numbered reports deliver their id byte as the
// first byte of every read and need it on every write; unnumbered ones deliver no id
// byte and take a 0 in its place on writes (hidraw and Windows both work so); a write
// longer than the output report fails, a shorter one is padded (as on Windows).

#include <QString>

namespace vt::test::standin {

struct Config {
    QString folder;               // virtual devices served as USB HID devices; empty: none
    bool numberedReports = true;  // reads carry the report id byte, writes must carry it
    int failReadAfter = -1;       // reads (of reports) before one fails with -1; -1: never
};

void Configure(const Config& config);
// hid_open_path calls that opened a device, hid_write calls that failed, since Configure.
int OpenCount();
int FailedWrites();
// Calls that began while another call on the same handle (or, for listing and opening,
// another such call) had not returned, since Configure: hidapi frees and replaces the
// error text of a handle in every call, so each of these is a double free waiting to happen.
int OverlappingCalls();
// From now on the next `writes` hid_write calls go through and every one after them fails
// with -1, as on a device that went away; -1: none fails. Configure ends it.
void FailWritesAfter(int writes);

} // namespace vt::test::standin
