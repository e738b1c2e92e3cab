#include "ShownText.h"

namespace vt::cli {
namespace {

bool NeedsEscape(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:       // C0, DEL, C1: ESC, CR, BEL, CSI ...
    case QChar::Other_Format:        // direction overrides, zero-width characters
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
    case QChar::Other_NotAssigned:
        return true;
    case QChar::Other_Surrogate:
        return false;  // decided for the pair, below
    default:
        return false;
    }
}

QString Escape(char32_t code)
{
    if (code < 0x100)
        return QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
}

} // namespace

QString Shown(const QString& text, int maxChars)
{
    QString out;
    qsizetype i = 0;
    // The limit counts output UTF-16 units, escapes included, so the result can overrun maxChars
    // by the length of the last piece appended.
    for (; i < text.size() && out.size() < maxChars; ++i) {
        const QChar c = text.at(i);
        // A valid pair is judged by its full code point, and supplementary private-use characters
        // are escaped here as well.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            const QChar::Category category = QChar::category(code);
            if (category == QChar::Other_Format || category == QChar::Other_NotAssigned
                || category == QChar::Other_PrivateUse)
                out += Escape(code);
            else
                out += QStringView(text).mid(i, 2);
            ++i;
        } else if (c.isSurrogate()) {
            out += Escape(c.unicode());  // half a pair: no character at all
        } else if (NeedsEscape(c)) {
            out += Escape(c.unicode());
        } else {
            out += c;
        }
    }
    // Reached only when the limit stopped the loop; the count is the whole input's length in
    // UTF-16 units.
    if (i < text.size())
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return out;
}

} // namespace vt::cli
