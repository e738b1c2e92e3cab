#include "editor/MessageBoxNotifier.h"

#include <QMessageBox>

namespace vt {
namespace {
const QString kTitle = QStringLiteral("Veltrane");
}

void MessageBoxNotifier::warn(const QString& text)
{
    QMessageBox::warning(parent_, kTitle, text, QMessageBox::Ok);
}

bool MessageBoxNotifier::question(const QString& text)
{
    return QMessageBox::question(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxNotifier::error(const QString& text)
{
    QMessageBox::critical(parent_, kTitle, text, QMessageBox::Ok);
}

} // namespace vt
