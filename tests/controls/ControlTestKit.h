#pragma once

// Small helpers for driving the skinned controls with real Qt events on the
// offscreen platform and for reading what they paint.

#include "model/ParamStore.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>

#include <memory>

namespace vt::test {

inline std::unique_ptr<ParamStore> MakeStore()
{
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();
    return store;
}

inline void Enter(QWidget* w, QPointF at = QPointF(1, 1))
{
    QEnterEvent e(at, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

inline void Leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// A pointer move with no button held (QTest only moves the cursor for those).
inline void Hover(QWidget* w, QPointF at)
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// One wheel message; returns whether the widget took it.
inline bool Wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  QPointF at = QPointF(-1, -1))
{
    if (at.x() < 0)
        at = QPointF(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                  false);
    e.setAccepted(false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// One tick of a running timer, delivered the way the event loop delivers it.
inline void Tick(QTimer* timer, int count = 1)
{
    for (int i = 0; i < count && timer->isActive(); ++i) {
        QTimerEvent e(timer->timerId());
        QCoreApplication::sendEvent(timer, &e);
    }
}

enum class Hue { Blue, Magenta, Grey, Dark, Other };

// The colour family a user sees at a pixel.
inline Hue HueAt(const QImage& img, QPoint at)
{
    const QColor c = img.pixelColor(at);
    const int r = c.red(), g = c.green(), b = c.blue();
    if (c.alpha() < 128 || std::max({r, g, b}) < 45)
        return Hue::Dark;
    if (b > r + 50 && b > g + 20)
        return Hue::Blue;
    if (r > g + 60 && b > g + 60)
        return Hue::Magenta;
    if (std::abs(r - g) < 20 && std::abs(g - b) < 20)
        return Hue::Grey;
    return Hue::Other;
}

inline const char* HueName(Hue h)
{
    switch (h) {
    case Hue::Blue: return "blue";
    case Hue::Magenta: return "magenta";
    case Hue::Grey: return "grey";
    case Hue::Dark: return "dark";
    case Hue::Other: return "other";
    }
    return "";
}

// What the control paints, on a transparent ground.
inline QImage Render(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

inline bool IsBlank(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace vt::test
