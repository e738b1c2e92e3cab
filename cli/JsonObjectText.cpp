/*
 * Splits a byte buffer holding JSON objects into each object's raw text without parsing it.
 * Scanner walks the bytes once and counts newlines, so every object and every error carries its
 * line. ForEachJsonObject drives it: it checks the separators (an optional surrounding array, with
 * commas only inside it) and hands each cut object to the callback before scanning on. LineAt and
 * DuplicateKeyProblem map offsets inside one object back to input lines.
 */
#include "JsonObjectText.h"

#include "ShownText.h"
#include "common/JsonKeys.h"

namespace vt::cli {
namespace {

// text_ is held by reference, so the text must outlive the Scanner; pos_ and line_ only move
// forward through step.
class Scanner {
public:
    explicit Scanner(const QByteArray& text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_.at(pos_); }
    int line() const { return line_; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n'))
            step();
    }
    void step()
    {
        // A line is counted as its newline is passed, so line() is always the line of the byte at
        // pos_.
        if (text_.at(pos_) == '\n')
            ++line_;
        ++pos_;
    }

    // From '{' to its matching '}', strings and their escapes skipped whole.
    bool takeObject(JsonObjectText* out)
    {
        // Called only with pos_ on '{', which the loop consumes first to take depth to 1. When
        // input ends before depth returns to 0, out->line is still set, so the caller can name the
        // line the object began on.
        out->line = line_;
        const qsizetype start = pos_;
        int depth = 0;
        bool inString = false;
        while (!atEnd()) {
            const char c = peek();
            step();
            if (inString) {
                // A backslash skips the byte after it, so an escaped quote such as \" does not end
                // the string.
                if (c == '\\' && !atEnd())
                    step();
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                out->text = text_.mid(start, pos_ - start);
                return true;
            }
        }
        return false;
    }

private:
    const QByteArray& text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

QString Problem(int line, const QString& text)
{
    return QStringLiteral("line %1: malformed JSON: %2").arg(line).arg(text);
}

} // namespace

bool ForEachJsonObject(const QByteArray& text, const std::function<QString(const JsonObjectText&)>& take,
                       QString* error)
{
    Scanner s(text);
    s.skipSpace();
    // Without a leading '[', objects stand side by side separated only by whitespace, and
    // commaOwed never becomes true, so any comma is unexpected.
    const bool inArray = !s.atEnd() && s.peek() == '[';
    if (inArray)
        s.step();
    bool closed = false;
    bool commaOwed = false;  // in an array, objects are separated by commas
    int commaLine = 0;       // a comma waits for its next object
    int taken = 0;
    for (s.skipSpace(); !s.atEnd(); s.skipSpace()) {
        const char c = s.peek();
        if (closed) {
            *error = Problem(s.line(), QStringLiteral("text after the closing ']'"));
            return false;
        }
        if (c == '{') {
            if (commaOwed) {
                *error = Problem(s.line(), QStringLiteral("',' missing between two objects"));
                return false;
            }
            JsonObjectText object;
            if (!s.takeObject(&object)) {
                *error = Problem(object.line, QStringLiteral("an object that is not closed"));
                return false;
            }
            const QString stop = take(object);
            if (!stop.isEmpty()) {
                *error = stop;
                return false;
            }
            ++taken;
            commaOwed = inArray;
            commaLine = 0;
        } else if (c == ',' && commaOwed) {
            // Kept until the next object clears it. A ']' while it is still set is a trailing
            // comma, reported at the comma's own line: in "{...},\n]" the error names the comma's
            // line, not the bracket's.
            commaLine = s.line();
            s.step();
            commaOwed = false;
        } else if (c == ']' && inArray) {
            if (commaLine > 0) {
                *error = Problem(commaLine, QStringLiteral("',' after the last object"));
                return false;
            }
            s.step();
            closed = true;
        } else {
            *error = Problem(s.line(), QStringLiteral("unexpected '%1'").arg(QLatin1Char(c)));
            return false;
        }
    }
    if (inArray && !closed) {
        *error = Problem(s.line(), QStringLiteral("the array is not closed"));
        return false;
    }
    // Also reached for "[]", which closes cleanly with nothing taken.
    if (taken == 0) {
        *error = QStringLiteral("no objects in the input (for the factory defaults: vtctl defaults -o FILE)");
        return false;
    }
    return true;
}

int LineAt(const JsonObjectText& object, qsizetype offset)
{
    return object.line + int(object.text.left(offset).count('\n'));
}

QString DuplicateKeyProblem(const JsonObjectText& object)
{
    QString key;
    // A negative offset means no key repeats; the key comes from the input, so it is passed
    // through Shown.
    const qsizetype at = RepeatedJsonKey(object.text, &key);
    if (at < 0)
        return {};
    return QStringLiteral("line %1: field '%2' given twice").arg(LineAt(object, at)).arg(Shown(key));
}

} // namespace vt::cli
