/*
 * Parses one line of fault command text into a FaultCommand: a case-insensitive verb, then words
 * split on spaces. Blank lines and lines starting with '#' parse as None. Counted verbs take a
 * count from 0 to 1000000, delay adds an optional millisecond value, silent takes codes 0 to 255
 * or off, heartbeats takes on or off under several words, and the single-word verbs take nothing.
 * Each failure puts the trimmed line and a reason into error and returns false.
 */
#include "FaultCommand.h"

#include <QStringList>

namespace vt::emu {

namespace {

// The range is inclusive and toInt rejects trailing text, so for codes "255" passes while "256"
// and "5x" fail.
bool Number(const QString& text, int min, int max, int* out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        return false;
    *out = v;
    return true;
}

} // namespace

bool ParseFaultCommand(const QString& line, FaultCommand* out, QString* error)
{
    *out = FaultCommand{};
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
        return true;
    // Only spaces separate words; a tab inside the line stays part of a word, so "drop\t3" is one
    // unknown verb.
    const QStringList w = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = w[0].toLower();
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(text, why);
        return false;
    };
    // maxWords bounds the whole line, verb included: "drop 3" passes, "drop 3 4" fails, and "delay
    // 5" keeps the default delayMs.
    const auto counted = [&](FaultCommand::Kind kind, int maxWords) {
        if (w.size() < 2 || w.size() > maxWords || !Number(w[1], 0, 1000000, &out->count))
            return fail(QStringLiteral("expected a count"));
        out->kind = kind;
        return true;
    };

    if (verb == QLatin1String("drop"))
        return counted(FaultCommand::Drop, 2);
    if (verb == QLatin1String("corrupt"))
        return counted(FaultCommand::Corrupt, 2);
    if (verb == QLatin1String("late"))
        return counted(FaultCommand::Late, 2);
    if (verb == QLatin1String("delay")) {
        if (!counted(FaultCommand::Delay, 3))
            return false;
        if (w.size() == 3 && !Number(w[2], 0, 600000, &out->delayMs))
            return fail(QStringLiteral("expected a delay in milliseconds"));
        return true;
    }
    if (verb == QLatin1String("silent")) {
        out->kind = FaultCommand::Silent;
        // "silent off" leaves codes empty, and ApplyControl assigns that list, clearing earlier
        // silent codes.
        if (w.size() == 2 && w[1].toLower() == QLatin1String("off"))
            return true;
        for (int i = 1; i < w.size(); ++i) {
            int code = 0;
            if (!Number(w[i], 0, 255, &code))
                return fail(QStringLiteral("expected command codes 0 .. 255 or off"));
            out->codes << code;
        }
        if (out->codes.isEmpty())
            return fail(QStringLiteral("expected command codes 0 .. 255 or off"));
        return true;
    }
    if (verb == QLatin1String("heartbeats") || verb == QLatin1String("heartbeat")) {
        // Anything but exactly one word after the verb leaves how empty and fails.
        const QString how = w.size() == 2 ? w[1].toLower() : QString();
        if (how == QLatin1String("off") || how == QLatin1String("stop"))
            out->kind = FaultCommand::HeartbeatsOff;
        else if (how == QLatin1String("on") || how == QLatin1String("resume") || how == QLatin1String("start"))
            out->kind = FaultCommand::HeartbeatsOn;
        else
            return fail(QStringLiteral("expected on or off"));
        return true;
    }
    const struct {
        const char* word;
        FaultCommand::Kind kind;
    } single[] = {{"unplug", FaultCommand::Unplug},
                  {"replug", FaultCommand::Replug},
                  {"keyreset", FaultCommand::KeyReset},
                  {"key-reset", FaultCommand::KeyReset},
                  {"quit", FaultCommand::Quit}};
    for (const auto& s : single) {
        if (verb == QLatin1String(s.word)) {
            if (w.size() != 1)
                return fail(QStringLiteral("takes no argument"));
            out->kind = s.kind;
            return true;
        }
    }
    return fail(QStringLiteral("unknown command"));
}

} // namespace vt::emu
