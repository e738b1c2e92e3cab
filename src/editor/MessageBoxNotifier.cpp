#include "editor/MessageBoxNotifier.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace vt {
namespace {
const QString kTitle = QStringLiteral("Veltrane");
}

// The fixed messages are kept as the system's own texts and marked for the "Messages"
// catalogue where they are defined; texts made with numbers or names are translated where
// they are made, and come here in the user's language already (and are not found again).
QString ShownMessage(const QString& text)
{
    const QString whole = QCoreApplication::translate("Messages", text.toUtf8().constData());
    if (whole != text)
        return whole;
    // A message put together from fixed lines: each line on its own.
    static const QRegularExpression lineEnd(QStringLiteral("(\\r?\\n)"));
    QString shown;
    qsizetype from = 0;
    for (auto it = lineEnd.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        shown += QCoreApplication::translate("Messages", text.mid(from, m.capturedStart() - from).toUtf8().constData());
        shown += m.captured(1);
        from = m.capturedEnd();
    }
    return shown + QCoreApplication::translate("Messages", text.mid(from).toUtf8().constData());
}

void MessageBoxNotifier::warn(const QString& text)
{
    QMessageBox::warning(parent_, kTitle, ShownMessage(text), QMessageBox::Ok);
}

void MessageBoxNotifier::inform(const QString& text)
{
    QMessageBox::information(parent_, kTitle, ShownMessage(text), QMessageBox::Ok);
}

bool MessageBoxNotifier::question(const QString& text)
{
    return QMessageBox::question(parent_, kTitle, ShownMessage(text), QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

Notifier::Choice MessageBoxNotifier::choose(const QString& text)
{
    switch (QMessageBox::question(parent_, kTitle, ShownMessage(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Choice::Yes;
    case QMessageBox::No: return Choice::No;
    default: return Choice::Cancel;  // also the window's close box and Escape
    }
}

void MessageBoxNotifier::error(const QString& text)
{
    QMessageBox::critical(parent_, kTitle, ShownMessage(text), QMessageBox::Ok);
}

} // namespace vt
