/*
 * Wraps the text to the box width; if the wrapped block overflows the box, returns one
 * middle-elided line instead.
 */
#include "editor/FittedText.h"

#include <QFontMetrics>
#include <QRect>
#include <QSize>

#include <climits>

namespace vt {

QString FittedText(const QString& text, const QFontMetrics& metrics, const QSize& box)
{
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, box.width(), INT_MAX), Qt::TextWordWrap, text);
    // A single unbreakable word can still wrap wider than the box.
    if (wrapped.width() <= box.width() && wrapped.height() <= box.height())
        return text;
    return metrics.elidedText(text, Qt::ElideMiddle, box.width());
}

} // namespace vt
