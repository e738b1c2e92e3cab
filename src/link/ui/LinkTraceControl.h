#pragma once

// Tools > "Record Link Trace…": a checkable menu entry that records every USB report
// to and from the processor in a file the user chooses, until it is unticked or the
// program ends (see LinkTrace.h for the format).

#include "link/LinkTrace.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;

namespace vt {

class Notifier;
class USB_Comm;

class LinkTraceControl : public QObject {
    Q_OBJECT
public:
    static inline const QString kActionText = QStringLiteral("Record Link Trace…");

    // askPath asks the user for the file (empty: cancelled).
    LinkTraceControl(QAction& action, USB_Comm& usb, Notifier& notifier, std::function<QString()> askPath,
                     QObject* parent = nullptr);
    ~LinkTraceControl() override;

    bool Recording() const { return trace_.IsOpen(); }
    QString Path() const { return trace_.Path(); }

private:
    void Toggled(bool on);

    QAction& action_;
    USB_Comm& usb_;
    Notifier& notifier_;
    std::function<QString()> askPath_;
    LinkTrace trace_;
};

} // namespace vt
