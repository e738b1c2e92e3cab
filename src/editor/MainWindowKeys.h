#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vt {

class EditHandlers;
struct FormControls;

// Keys of the whole main window. The window sees every key press before the control
// that has the focus: q / a step the music master volume up / down, w / s the
// microphone master, e / d the effect master (case-sensitive, never above 80 or below
// 0, and never above the maximum the processor set on the slider), through the
// slider's own write path; the key still reaches the focused control afterwards.
// Ctrl+Z undoes and Ctrl+Y or Ctrl+Shift+Z redoes, as the two buttons do.
class MainWindowKeys : public QObject {
    Q_OBJECT

public:
    MainWindowKeys(QWidget& window, FormControls& controls, EditHandlers& handlers);
    ~MainWindowKeys() override;

    // A typed character as a master volume key; false when it is not one.
    bool MasterVolumeKey(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(QObject* receiver) const;

    QWidget& window_;
    QPointer<QWidget> lastFocus_;
    FormControls& controls_;
    EditHandlers& handlers_;
};

} // namespace vt
