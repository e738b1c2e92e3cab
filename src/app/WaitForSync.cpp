/*
 * Polls a frmEQ every kPollMs, on timers bound to a context object, until it is online, enabled
 * and past its first activation, or until the time runs out. It then calls done once with the
 * outcome.
 */
#include "app/WaitForSync.h"

#include "editor/frmEQ.h"
#include "model/ParamStore.h"

#include <QPointer>
#include <QTimer>

namespace vt {
namespace {

constexpr int kPollMs = 100;

void Poll(QPointer<frmEQ> window, QObject* context, int leftMs, std::function<void(bool)> done)
{
    // A window deleted during the wait ends the polling without calling done.
    if (!window)
        return;
    const bool synced = IsSet(window->store().state.online) && window->isEnabled() && window->firstActivationDone();
    if (synced || leftMs <= 0) {
        done(synced);
        return;
    }
    QTimer::singleShot(kPollMs, context, [window, context, leftMs, done = std::move(done)]() mutable {
        Poll(window, context, leftMs - kPollMs, std::move(done));
    });
}

} // namespace

void WhenSynced(frmEQ& window, QObject* context, int maxMs, std::function<void(bool synced)> done)
{
    QTimer::singleShot(kPollMs, context, [w = QPointer<frmEQ>(&window), context, maxMs, done = std::move(done)]() mutable {
        Poll(w, context, maxMs - kPollMs, std::move(done));
    });
}

} // namespace vt
