/*
 * Maps form names to ReplyForm values and builds the short reply payloads for each form. The fixed
 * forms return set bytes built from the code, the value or the variant. The random form draws both
 * length and contents from the shaper's own generator, so a nonzero seed gives the same sequence
 * of replies on every run.
 */
#include "ReplyForm.h"

#include <array>
#include <utility>

namespace vt::emu {

namespace {

constexpr int kLongLength = 40;
constexpr int kRandomMaxLength = 48;

// One table serves both parsing and naming, so a form listed here becomes accepted by both.
constexpr std::array<std::pair<const char*, ReplyForm>, 6> kNames{{
    {"echo", ReplyForm::Echo},
    {"hash", ReplyForm::Hash},
    {"byte", ReplyForm::Byte},
    {"long", ReplyForm::Long},
    {"ident", ReplyForm::Ident},
    {"random", ReplyForm::Random},
}};

} // namespace

bool ParseReplyForm(const QString& text, ReplyForm* form)
{
    // Matching is exact and case-sensitive. On failure *form is left as it was.
    for (const auto& [name, value] : kNames) {
        if (text == QLatin1String(name)) {
            *form = value;
            return true;
        }
    }
    return false;
}

QString ReplyFormName(ReplyForm form)
{
    for (const auto& [name, value] : kNames)
        if (value == form)
            return QString::fromLatin1(name);
    // A form missing from the table gets an empty name.
    return {};
}

ReplyShaper::ReplyShaper(ReplyForm form, quint32 seed, char variant)
    : form_(form), random_(seed != 0 ? seed : QRandomGenerator::global()->generate()), variant_(variant)
{
}

char ReplyShaper::RandomByte()
{
    // bounded(250) yields 0..249, so bytes 250..255 never appear in random filler.
    return static_cast<char>(random_.bounded(250));
}

namespace {

QByteArray Two(char first, char second)
{
    QByteArray out;
    out.append(first);
    out.append(second);
    return out;
}

} // namespace

QByteArray ReplyShaper::Acknowledgement(int code)
{
    switch (form_) {
    case ReplyForm::Echo: return Two(static_cast<char>(code), 'S');
    case ReplyForm::Hash: return QByteArrayLiteral("##");
    case ReplyForm::Byte: return QByteArray(1, static_cast<char>(code));
    case ReplyForm::Long: return QByteArray(kLongLength, '#');
    case ReplyForm::Ident: return QByteArray("KT-P29") + variant_ + '_';
    case ReplyForm::Random: break;
    }
    QByteArray out;
    // bounded(48) gives 0..47, so the length is 1..48 and an acknowledgement is never empty.
    const int length = 1 + random_.bounded(kRandomMaxLength);
    for (int i = 0; i < length; ++i)
        out.append(RandomByte());
    return out;
}

QByteArray ReplyShaper::ValueReply(int code, char value)
{
    switch (form_) {
    case ReplyForm::Echo: return Two(static_cast<char>(code), value);
    case ReplyForm::Hash: return Two('#', value);
    case ReplyForm::Byte: return Two('\0', value);
    // Two fixed bytes plus 38 '#' make 40, the same length as a long acknowledgement.
    case ReplyForm::Long: return Two('#', value) + QByteArray(kLongLength - 2, '#');
    case ReplyForm::Ident: return Two(static_cast<char>(code), value);
    case ReplyForm::Random: break;
    }
    QByteArray out;
    out.append(RandomByte());
    out.append(value);
    // The tail is 0..46 bytes, so the reply has 2..48 bytes in all, the same limit as
    // acknowledgements. Only byte 1 is fixed.
    const int tail = random_.bounded(kRandomMaxLength - 1);
    for (int i = 0; i < tail; ++i)
        out.append(RandomByte());
    return out;
}

} // namespace vt::emu
