#pragma once

namespace vt {

class LinkSession;
class ParamStore;

// The processor remembers a verified password until it is released: a window that may have
// verified one releases both when it closes, the keyboard lock password first and then, when
// that send was answered, the administrator password. Nothing is sent while offline.
// False when a send failed.
bool ReleasePasswords(const ParamStore& store, LinkSession& link);

} // namespace vt
