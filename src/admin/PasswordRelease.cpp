/*
 * Releases both remembered passwords; the loop stops at the first failed send, so a failed
 * keyboard release skips the administrator release.
 */
#include "admin/PasswordRelease.h"

#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"

namespace vt {

bool ReleasePasswords(const ParamStore& store, LinkSession& link)
{
    if (!IsSet(store.state.online))
        return true;
    for (int kind : {PasswordKeyboard, PasswordAdmin})
        if (link.PasswordCommand(kind, PasswordRelease) == PasswordReply::SendFailed)
            return false;
    return true;
}

} // namespace vt
