#include "app/StartupProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace vt {
namespace {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& page) : QObject(&page) { page.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The rest of the window is painted and flushed in the same pass: report after it.
            QTimer::singleShot(0, this, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool seen_ = false;
};

} // namespace

void QuitWhenFirstShown(QWidget& page)
{
    new FirstPaintWatch(page);
}

} // namespace vt
