#pragma once
// Texts of the window layouts (resources/layouts/) in the editor's language. The layouts keep
// the system's own texts; scripts/layout-texts lists them for the translators ("Layout").
// Only what is shown or read out is translated: the layouts' texts also name settings in
// messages and vtctl's output, which stay as they are.

#include <QCoreApplication>
#include <QString>

namespace vt {

inline QString LayoutText(const QString& text)
{
    return text.isEmpty() ? text : QCoreApplication::translate("Layout", text.toUtf8().constData());
}

} // namespace vt
