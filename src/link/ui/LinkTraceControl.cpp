#include "link/ui/LinkTraceControl.h"

#include "common/Notifier.h"
#include "link/UsbComm.h"

#include <QAction>
#include <QSignalBlocker>

namespace vt {

LinkTraceControl::LinkTraceControl(QAction& action, USB_Comm& usb, Notifier& notifier,
                                   std::function<QString()> askPath, QObject* parent)
    : QObject(parent), action_(action), usb_(usb), notifier_(notifier), askPath_(std::move(askPath))
{
    action_.setCheckable(true);
    action_.setChecked(false);
    connect(&action_, &QAction::toggled, this, &LinkTraceControl::Toggled);
    // A trace that stops (a full disk, a file that cannot be made) says so once, and the
    // entry is unticked: a tick must never promise a trace that is no longer written.
    // Told after the report that failed has been handled, never from within its handling.
    trace_.SetFailureHandler([this](const QString& why) {
        QMetaObject::invokeMethod(this, [this, why] {
            if (trace_.IsOpen())
                return;  // ticked again since, for a new trace
            usb_.SetTrace(nullptr);
            const QSignalBlocker quiet(&action_);
            action_.setChecked(false);
            notifier_.warn(why);
        }, Qt::QueuedConnection);
    });
}

LinkTraceControl::~LinkTraceControl()
{
    usb_.SetTrace(nullptr);
}

void LinkTraceControl::Toggled(bool on)
{
    if (!on) {
        usb_.SetTrace(nullptr);
        trace_.Close();
        return;
    }
    const QString path = askPath_ ? askPath_() : QString();
    QString error;
    if (path.isEmpty() || !trace_.Open(path, &error)) {
        const QSignalBlocker quiet(&action_);
        action_.setChecked(false);
        if (!error.isEmpty())
            notifier_.warn(error);
        return;
    }
    usb_.SetTrace(&trace_);
}

} // namespace vt
