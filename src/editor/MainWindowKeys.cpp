#include "editor/MainWindowKeys.h"

#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "editor/EditHandlers.h"
#include "editor/FormControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace vt {
namespace {

constexpr int kMasterVolumeLimit = 80;

struct MasterKey {
    QChar character;
    int slider;  // MyScrollBar(0) music, (1) microphone, (2) effect master
    int step;
};
constexpr MasterKey kMasterKeys[] = {
    {u'q', 0, +1}, {u'a', 0, -1}, {u'w', 1, +1}, {u's', 1, -1}, {u'e', 2, +1}, {u'd', 2, -1},
};

} // namespace

MainWindowKeys::MainWindowKeys(QWidget& window, FormControls& controls, EditHandlers& handlers)
    : QObject(&window), window_(window), controls_(controls), handlers_(handlers)
{
    // A click anywhere on the window gives it the keyboard (a control that takes the
    // focus itself still does), so the keys work without first clicking a control.
    if (window_.focusPolicy() == Qt::NoFocus)
        window_.setFocusPolicy(Qt::ClickFocus);
    qApp->installEventFilter(this);

    const auto shortcut = [this](const QKeySequence& keys, MBtnFlag* button, void (EditHandlers::*handler)()) {
        // Anywhere in the frame: the main window is all it holds.
        auto* s = new QShortcut(keys, &window_);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, button, handler] {
            // Only when the button itself could be pressed.
            if (window_.isEnabled() && (!button || button->isEnabled()))
                (handlers_.*handler)();
        });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), controls_.cmdUndo, &EditHandlers::cmdUndo_Click);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), controls_.cmdRedo, &EditHandlers::cmdRedo_Click);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), controls_.cmdRedo, &EditHandlers::cmdRedo_Click);
}

MainWindowKeys::~MainWindowKeys()
{
    qApp->removeEventFilter(this);
}

bool MainWindowKeys::inWindow(QObject* receiver) const
{
    if (!receiver->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(receiver);
    // The first receiver of a key is the focus widget; the parents it may travel on to
    // afterwards see the same key again and are left out.
    if (w != QApplication::focusWidget())
        return false;
    return w == &window_ || window_.isAncestorOf(w);
}

bool MainWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    // While the window is disabled (an undo or a read talks to the processor) the widget
    // with the keyboard focus loses it; it gets it back when the window is enabled again,
    // so that the keys go on working where the user left them.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (window_.isAncestorOf(w) || w == &window_)
            lastFocus_ = w;
    } else if (event->type() == QEvent::EnabledChange && watched == &window_ && window_.isEnabled()) {
        QWidget* focus = QApplication::focusWidget();
        const bool focusInWindow = focus && (focus == &window_ || window_.isAncestorOf(focus));
        if (!focusInWindow && lastFocus_ && lastFocus_->isVisible() && lastFocus_->isEnabled())
            lastFocus_->setFocus(Qt::OtherFocusReason);
    }
    if (event->type() == QEvent::KeyPress && inWindow(watched) && window_.isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier)
            MasterVolumeKey(key->text());
    }
    return false;  // the key goes on to the focused control
}

bool MainWindowKeys::MasterVolumeKey(const QString& text)
{
    if (text.size() != 1)
        return false;
    for (const MasterKey& k : kMasterKeys) {
        if (text.at(0) != k.character)
            continue;
        MScrollBar* s = controls_.MyScrollBar[static_cast<std::size_t>(k.slider)];
        // While a slider's write waits for the processor, sliders take no input.
        if (!s || handlers_.sliderWaiting())
            return true;
        const int value = s->Value();
        if (k.step > 0 ? value >= kMasterVolumeLimit : value <= 0)
            return true;
        s->setValue(value + k.step);
        // The processor may have set the slider a lower maximum: it holds the value there.
        if (s->Value() != value)
            s->RaiseEventScroll();
        return true;
    }
    return false;
}

} // namespace vt
