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

void MessageBoxNotifier::inform(const QString& text)
{
    QMessageBox::information(parent_, kTitle, text, QMessageBox::Ok);
}

bool MessageBoxNotifier::question(const QString& text)
{
    return QMessageBox::question(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Notifier::Choice MessageBoxNotifier::choose(const QString& text)
{
    switch (QMessageBox::question(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Choice::Yes;
    case QMessageBox::No: return Choice::No;
    default: return Choice::Cancel;  // also the window's close box and Escape
    }
}

void MessageBoxNotifier::error(const QString& text)
{
    QMessageBox::critical(parent_, kTitle, text, QMessageBox::Ok);
}

} // namespace vt
