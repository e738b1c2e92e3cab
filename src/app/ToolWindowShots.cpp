/*
 * Adds two window shots to the walk. The first opens the menu visibility window, unticks and
 * selects row 3, and grabs it after kSettleMs. The second opens the communication log, waits
 * kTrafficMs and starts a full read. It grabs the log when transferProgress first reports half the
 * transfer done, or after the read call if that never happened.
 */
#include "app/ToolWindowShots.h"

#include "admin/ui/MenuShowFrm.h"
#include "app/PageScreenshots.h"
#include "app/ToolWindows.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "link/ui/CommIndicator.h"

#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace vt {

namespace {

constexpr int kSettleMs = 400;
constexpr int kTrafficMs = 2500;  // heartbeats each way before the read starts

// Prints the written path on standard output; when the picture cannot be written it prints a
// message on standard error and returns false.
bool Save(QWidget* window, const QString& folder, const char* file)
{
    const QString path = QDir(folder).filePath(QLatin1String(file));
    if (!window->grab().save(path)) {
        QTextStream(stderr) << "screenshots: cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

} // namespace

void AddToolWindowShots(PageScreenshots& walk, ToolWindows& tools, LinkSession& session)
{
    // The settings on the music page with "EQ3" cleared; closed without saving.
    walk.AddWindowShot([&tools](const QString& folder, std::function<void(bool)> done) {
        QPointer<MenuShowFrm> window = tools.OpenMenuShowFrm();
        window->list()->item(3)->setCheckState(Qt::Unchecked);
        window->list()->setCurrentRow(3);
        QTimer::singleShot(kSettleMs, window, [window, folder, done] {
            const bool saved = Save(window, folder, "menu-visibility.png");
            window->close();
            done(saved);
        });
    });

    // The log while a full read is half done: what the link sent and received so far.
    walk.AddWindowShot([&tools, &session](const QString& folder, std::function<void(bool)> done) {
        QPointer<CommIndicator> window = tools.OpenCommIndicator();
        QTimer::singleShot(kTrafficMs, window, [window, folder, done, &session] {
            // Shared by the copies of take: -1 means not yet taken, 1 saved, 0 failed. The first
            // call fixes the value, and later calls return at once.
            auto saved = std::make_shared<int>(-1);
            auto take = [window, folder, saved] {
                if (*saved >= 0 || !window)
                    return;
                window->Timer1_Timer();
                *saved = Save(window, folder, "comm-log.png") ? 1 : 0;
            };
            const QMetaObject::Connection halfway =
                QObject::connect(&session, &LinkSession::transferProgress, window, [take](int doneCount, int total) {
                    // Doubled to avoid integer division: with 41 of 82 items done, 82 >= 82 takes
                    // the picture.
                    if (2 * doneCount >= total)
                        take();
                });
            if (session.status() == StatusOnline)
                session.FullRead(0, true, RecallModeBlock);
            else
                QTextStream(stderr) << "screenshots: offline; the log shows the search only\n";
            // The connection is cut after the read call; the following take covers a read that
            // never reported half-way, or never ran.
            QObject::disconnect(halfway);
            take();
            if (window)
                window->close();
            done(*saved == 1);
        });
    });
}

} // namespace vt
