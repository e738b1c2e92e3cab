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
