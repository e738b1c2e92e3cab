#pragma once

#include <QString>

class QFontMetrics;
class QSize;

namespace vt {

// What a word-wrapped label of the given size shows of a status text: the whole text when
// its wrapped lines fit the box, else one line elided in the middle, so that the text's
// beginning and its end (the holder's process number, the mode) stay readable.
QString FittedText(const QString& text, const QFontMetrics& metrics, const QSize& box);

} // namespace vt
