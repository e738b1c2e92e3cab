#include "JsonObjectText.h"

namespace vt::cli {
namespace {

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
        if (text_.at(pos_) == '\n')
            ++line_;
        ++pos_;
    }

    // From '{' to its matching '}', strings and their escapes skipped whole.
    bool takeObject(JsonObjectText* out)
    {
        out->line = line_;
        const qsizetype start = pos_;
        int depth = 0;
        bool inString = false;
        while (!atEnd()) {
            const char c = peek();
            step();
            if (inString) {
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

bool SplitJsonObjects(const QByteArray& text, QList<JsonObjectText>* objects, QString* error)
{
    Scanner s(text);
    s.skipSpace();
    const bool inArray = !s.atEnd() && s.peek() == '[';
    if (inArray)
        s.step();
    bool closed = false;
    bool commaOwed = false;  // in an array, objects are separated by commas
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
            objects->append(object);
            commaOwed = inArray;
        } else if (c == ',' && commaOwed) {
            s.step();
            commaOwed = false;
        } else if (c == ']' && inArray) {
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
    return true;
}

int LineAt(const JsonObjectText& object, qsizetype offset)
{
    return object.line + int(object.text.left(offset).count('\n'));
}

} // namespace vt::cli
