#pragma once

// What the emulated processor puts in its short replies besides the bytes the protocol
// guarantees. An acknowledgement's payload is unused; the current-mode and password
// replies promise only byte 1 (the mode, 'S' or not). A real processor may fill the
// rest in any way, so the emulator can answer in every form, and by default in one no
// check on the host's side can lean on.

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

namespace vt::emu {

enum class ReplyForm {
    Echo,    // the command code, then the status or value: [code, b1]
    Hash,    // "##"; value replies '#', then b1
    Byte,    // one byte; value replies 0, then b1
    Long,    // 40 bytes; value replies '#', b1, then 38 more bytes
    Ident,   // the identification answer ("KT-P29" + variant + '_'); value replies [code, b1]
    Random,  // random length and bytes; value replies keep only b1 fixed
};

// "echo", "hash", "byte", "long", "ident", "random"; false for anything else.
bool ParseReplyForm(const QString& text, ReplyForm* form);
QString ReplyFormName(ReplyForm form);

class ReplyShaper {
public:
    // variant: the letter of the identification answer, which the ident form acknowledges with.
    explicit ReplyShaper(ReplyForm form = ReplyForm::Random, quint32 seed = 0, char variant = 'A');

    // The payload acknowledging command code.
    QByteArray Acknowledgement(int code);
    // The payload of a reply whose byte 1 carries value (the mode, 'S' or a refusal).
    QByteArray ValueReply(int code, char value);

    ReplyForm form() const { return form_; }

private:
    char RandomByte();  // 0 .. 249: never a marker byte

    ReplyForm form_;
    QRandomGenerator random_;
    char variant_;
};

} // namespace vt::emu
