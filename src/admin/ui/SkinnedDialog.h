#pragma once

#include "admin/ui/AdminServices.h"
#include "editor/WindowLayout.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <functional>

class QPainter;

namespace vt {

class MComboBox;
class MScrollBar;
class PageBackground;
class SkinnedControl;

// A settings window made of skinned controls on a drawn background, both from the
// window's layout (resources/layouts/<window>/): one container of the window's name
// gives the client size, the artwork and the controls. The window has no minimise or
// maximise box, keeps its size, opens centred on the screen and prepares every
// control's drawing (BkGround_Init) whenever it is activated or shown.
class SkinnedDialog : public QDialog {
    Q_OBJECT

public:
    // A control of the window by its layout name and index; null when there is none.
    SkinnedControl* control(const QString& name, int index = -1) const;
    MScrollBar* slider(const QString& name, int index) const;
    MComboBox* list(const QString& name, int index) const;
    const WindowLayout& windowLayout() const { return layout_; }
    PageBackground* background() const { return background_; }

    // Every control's drawing is prepared (the window's activation).
    void PrepareControls();

protected:
    // painter: extra artwork drawn over the layout's background (null for none).
    SkinnedDialog(const QString& window, AdminServices services, std::function<void(QPainter&)> artwork = {},
                  QWidget* parent = nullptr);

    // Writes address while online, with the slider ignoring the user until the
    // processor has answered (the slider's "disabled during the write").
    void SendFromSlider(MScrollBar* slider, int address);
    // Gives a skinned control the name screen readers and automation read.
    void nameControls(const QList<QPair<SkinnedControl*, QString>>& names);

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

    AdminServices services_;

private:
    WindowLayout layout_;
    PageBackground* background_ = nullptr;
    QHash<QString, SkinnedControl*> controls_;
};

// Centres a top-level window on the screen it is on (the primary screen when none).
void CentreOnScreen(QWidget* window);

} // namespace vt
