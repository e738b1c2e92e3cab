/*
 * Builds a fixed-size dialog from a built-in window layout. A drawn background fills the layout's
 * container, and each control spec becomes a skinned control on it, kept by name and index for
 * lookup by subclasses. Controls are prepared on each show and activation, and slider changes go
 * to the link only while the store says online.
 */
#include "admin/ui/SkinnedDialog.h"

#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/ControlFactory.h"
#include "editor/PageBackground.h"
#include "editor/SliderInputBlock.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace vt {
namespace {

// Storing and looking up controls both go through this key, so they always agree.
QString Key(const QString& name, int index)
{
    return ControlObjectName(name, index);
}

// The layout's artwork and, over it, what the window draws of its own.
class DrawnBackground : public PageBackground {
public:
    DrawnBackground(std::function<void(QPainter&)> artwork, QWidget* parent)
        : PageBackground(parent), artwork_(std::move(artwork))
    {
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The base draws the layout first, so the artwork lands on top of it.
        PageBackground::paintEvent(e);
        if (!artwork_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        artwork_(painter);
    }

private:
    std::function<void(QPainter&)> artwork_;
};

} // namespace

SkinnedDialog::SkinnedDialog(const QString& window, AdminServices services, std::function<void(QPainter&)> artwork,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , services_(services)
{
    setObjectName(window);
    QString error;
    // A missing or unreadable layout, or one without a container named after the window, stops the
    // program.
    if (!ReadWindowLayout(WindowLayoutFolder(window), &layout_, &error))
        qFatal("%s layout: %s", qPrintable(window), qPrintable(error));  // the layouts are built into the program
    const ContainerLayout* body = layout_.container(window);
    if (!body)
        qFatal("%s layout: no container %s", qPrintable(window), qPrintable(window));

    background_ = new DrawnBackground(std::move(artwork), this);
    background_->setContainerLayout(*body);
    // The background covers the whole client area and the window takes exactly the container's
    // size.
    background_->setGeometry(0, 0, body->size.width(), body->size.height());
    setFixedSize(body->size);

    const ControlContext context{services_.skin, &services_.store, services_.hidden};
    for (const ControlSpec& entry : body->controls) {
        SkinnedControl* c = CreateControl(entry, background_, body->size.width(), context);
        controls_.insert(Key(entry.name, entry.index), c);
    }
}

SkinnedControl* SkinnedDialog::control(const QString& name, int index) const
{
    // An unknown name or index yields null.
    return controls_.value(Key(name, index));
}

MScrollBar* SkinnedDialog::slider(const QString& name, int index) const
{
    // qobject_cast returns null when the control there is of another type, so callers must check.
    return qobject_cast<MScrollBar*>(control(name, index));
}

MComboBox* SkinnedDialog::list(const QString& name, int index) const
{
    return qobject_cast<MComboBox*>(control(name, index));
}

void SkinnedDialog::PrepareControls()
{
    for (SkinnedControl* c : std::as_const(controls_))
        c->BkGround_Init();
}

void SkinnedDialog::SendFromSlider(MScrollBar* slider, int address)
{
    // The block object lives until the function returns, spanning the send.
    SliderInputBlock block(slider);
    if (IsSet(services_.store.state.online))
        services_.link.WriteParam(address);
}

void SkinnedDialog::nameControls(const QList<QPair<SkinnedControl*, QString>>& names)
{
    for (const auto& [c, name] : names)
        if (c)
            c->setAccessibleName(name);
}

bool SkinnedDialog::event(QEvent* e)
{
    // Runs on every activation, so the controls are prepared again each time the window comes
    // forward.
    if (e->type() == QEvent::WindowActivate)
        PrepareControls();
    return QDialog::event(e);
}

void SkinnedDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Without a window manager nothing activates the window: draw the controls anyway.
    PrepareControls();
}

void CentreOnScreen(QWidget* window)
{
    // Falls back to the primary screen and does nothing when there is none; the frame, title bar
    // included, is centred on the available area, which excludes task bars.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace vt
