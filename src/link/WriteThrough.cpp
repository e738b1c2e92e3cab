// Writing edits, stored modes and password commands to the processor.

#include "link/LinkSession.h"

#include "common/Notifier.h"
#include "link/FrameCodec.h"
#include "model/ParamStore.h"

#include <QCoreApplication>
#include <QList>

namespace vt {

namespace {

struct UploadBlock {
    int side;
    int group;
};

// The groups of one stored mode in the order they are written.
constexpr UploadBlock kUploadBlocks[] = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
    {1, 0}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
    {0, 8}, {0, 9}, {0, 10},
};

constexpr char kAccepted = 'S';

} // namespace

bool LinkSession::WriteParam(int address)
{
    // Marked before the send: an unanswered write may still have reached the processor.
    ++writesAsked_;
    setUnsavedEdits(true);
    bool sent = false;
    if (address != addr::KeyShift) {
        sent = SendCommand(WriteItem, 0, address);
    } else {
        // Key writes are remembered while they wait: a key reset from the processor meanwhile
        // must not undo them in the store (see OnKeyShiftReset).
        QByteArray frame;
        if (!BuildCommand(WriteItem, 0, address, frame))
            return false;
        keyWrites_.append(frame);
        sent = SendFrame(frame);
        keyWrites_.removeOne(frame);
    }
    // Edits undone back to what the stored mode holds leave nothing unsaved.
    if (sent && baseline_ && store_.ParamTable == *baseline_)
        setUnsavedEdits(false);
    return sent;
}

bool LinkSession::SaveModeOnDevice(int mode)
{
    // An edit made while the save waits goes on the wire after it and is not in the mode.
    const quint64 asked = writesAsked_;
    if (!SendCommand(SaveToMode, mode, 0))
        return false;
    store_.state.currentMode = mode;
    if (writesAsked_ == asked) {
        setBaseline();
        setUnsavedEdits(false);
    } else {
        emit modeStatusChanged();
    }
    return true;
}

void LinkSession::setBaseline()
{
    if (!baseline_)
        baseline_ = std::make_unique<SlotTable>();
    *baseline_ = store_.ParamTable;
}

void LinkSession::setUnsavedEdits(bool edited)
{
    store_.state.unsavedEdits = edited ? kTrue : kFalse;
    emit modeStatusChanged();
}

bool LinkSession::WriteSure(const QByteArray& write, const QByteArray& readBack)
{
    const QByteArray written = write.mid(frame::kHeaderSize, write.size() - frame::kHeaderSize - 1);
    for (int sent = 0; sent < timing_.tries; ++sent) {
        bool clean = false;
        if (!SendFrame(write, nullptr, nullptr, &clean))
            return false;
        if (clean)
            return true;
        // The acknowledgement counting took as this write's may have been another frame's
        // (acknowledgements say nothing of whose they are): the processor is asked what
        // the block holds, and the block is written again when it does not hold it.
        QByteArray held;
        if (!AskSure(readBack, &held))
            return false;
        if (held == written)
            return true;
    }
    return false;
}

bool LinkSession::UploadMode(int mode)
{
    emit busyChanged(true);
    QCoreApplication::processEvents();

    // Encode everything first: a value that cannot go on the wire must not
    // leave the stored mode half written.
    QList<QByteArray> frames;
    QList<QByteArray> readBacks;  // the read of the same block, to ask what the processor holds
    bool encoded = true;
    for (const UploadBlock& block : kUploadBlocks) {
        const bool deviceWide = block.group >= 8;
        const int modeArgument = deviceWide ? mode : SideMode(block.side, mode);
        const int address = store_.GroupRange[block.group].first;
        QByteArray frame;
        QByteArray readBack;
        link_.modeOverride = deviceWide ? mode : 0;
        bool built = BuildFrame(store_, link_, WriteModeBlock, modeArgument, address, frame);
        link_.modeOverride = deviceWide ? mode : 0;
        built = built && BuildFrame(store_, link_, ReadModeBlock, modeArgument, address, readBack);
        link_.modeOverride = 0;
        if (!built) {
            encoded = false;
            break;
        }
        frames << frame;
        readBacks << readBack;
    }

    bool ok = encoded;
    if (encoded) {
        // A frame the transport fails to write ends the upload with the write error.
        uploading_ = true;
        for (int i = 0; i < frames.size(); ++i) {
            if (!WriteSure(frames.at(i), readBacks.at(i))) {
                ok = false;
                // The processor answers but does not hold the block: nothing dropped the
                // link to say so, so the upload says it.
                if (IsSet(store_.state.online) && !IsSet(store_.state.closing))
                    notifier_.error(kUploadErrorText);
                break;
            }
            emit transferProgress(i + 1, int(frames.size()));
        }
        uploading_ = false;
    } else {
        notifier_.error(kUploadErrorText);
    }
    emit busyChanged(false);
    emit historyClearRequested();
    return ok;
}

PasswordReply LinkSession::PasswordCommand(int kind, int operation)
{
    const auto answer = [](const QByteArray& reply) {
        return reply.size() >= 2 && reply.at(1) == kAccepted ? PasswordReply::Accepted : PasswordReply::Rejected;
    };
    QByteArray reply;
    if (operation != PasswordChange) {
        // A verify may be asked again (what it answers is what the processor holds); a
        // release is only sent.
        QByteArray frame;
        if (!BuildCommand(vt::PasswordCommand, 0, PasswordAddress(kind, operation), frame))
            return PasswordReply::SendFailed;
        const bool answered = operation == PasswordVerify ? AskSure(frame, &reply, Agreement::Byte1)
                                                          : SendFrame(frame, &reply);
        return answered ? answer(reply) : PasswordReply::SendFailed;
    }
    // A change sent twice is refused the second time when the first went through (its old
    // password is gone): it goes out once, and a reply in doubt is settled by asking the
    // processor whether the new password is the one it holds. When it is not, the change
    // was not taken and may go out again.
    const int digits = PasswordDigitCount(kind);
    auto& buffer = store_.state.passwordDigits;
    const auto asked = buffer;
    for (int attempt = 0; attempt < timing_.tries; ++attempt) {
        QByteArray frame;
        if (!BuildCommand(vt::PasswordCommand, 0, PasswordAddress(kind, PasswordChange), frame))
            return PasswordReply::SendFailed;
        bool inDoubt = false;
        if (SendFrame(frame, &reply, &inDoubt))
            return answer(reply);
        if (!inDoubt)
            return PasswordReply::SendFailed;
        for (int i = 0; i < digits; ++i)
            buffer[static_cast<std::size_t>(i)] = asked[static_cast<std::size_t>(digits + i)];
        const PasswordReply check = PasswordCommand(kind, PasswordVerify);
        buffer = asked;
        if (check != PasswordReply::Rejected)
            return check;
    }
    return PasswordReply::SendFailed;
}

} // namespace vt
