/*
 * Runs a callback once after a widget's first paint. A FirstPaintWatch owned by the page filters
 * the page's events; on the first Paint it schedules the callback on a zero timer, then deletes
 * itself.
 */
#include "app/StartupProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace vt {
namespace {

class FirstPaintWatch : public QObject {
public:
    // Parented to the page, so it goes with the page if the page is destroyed before any paint.
    FirstPaintWatch(QWidget& page, std::function<void()> then)
        : QObject(&page)
        , then_(std::move(then))
    {
        page.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            // Later paints, before the timer fires, schedule nothing more.
            seen_ = true;
            // The rest of the window is painted and flushed in the same pass: after it.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

} // namespace

void AfterFirstShown(QWidget& page, std::function<void()> then)
{
    new FirstPaintWatch(page, std::move(then));
}

void QuitWhenFirstShown(QWidget& page)
{
    AfterFirstShown(page, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QApplication::exit(0);
    });
}

} // namespace vt
