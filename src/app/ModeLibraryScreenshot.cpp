/*
 * Takes one picture of the File window while it stores a mode. The frame's File action opens the
 * window, and an event filter on the stack watches its progress bar; on the bar's first Show event
 * the filter grabs the whole window. Pressing the Save button runs the store. The filter's two
 * flags, whether the bar appeared and whether the picture was written, decide the message and the
 * result.
 */
#include "app/ModeLibraryScreenshot.h"

#include "controls/C_ProgressBar.h"
#include "editor/mdiMain.h"
#include "presets/ui/ModeLibraryWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

namespace vt {
namespace {

const QString kFile = QStringLiteral("file-window-saving.png");

// Takes the picture the moment the progress bar appears, inside the wait for the reply.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* window, QString path) : window_(window), path_(std::move(path)) {}
    bool saved = false;
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Only the first Show counts, so a later show of the bar leaves the saved picture as it
        // is.
        if (e->type() == QEvent::Show && !shown) {
            shown = true;
            saved = window_->grab().save(path_);
            // The "Write completed!" message that follows is closed for the walk to go on.
            QTimer::singleShot(500, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* window_;
    QString path_;
};

} // namespace

bool ShootModeLibrarySaving(mdiMain& frame, const QString& folder)
{
    frame.fileAction()->trigger();
    auto* window = frame.findChild<ModeLibraryWindow*>();
    if (!window) {
        QTextStream(stderr) << "screenshots: the File window did not open\n";
        return false;
    }
    const QString path = QDir(folder).filePath(kFile);
    // The watcher lives on the stack, so it is taken off the bar before the function returns.
    ShowWatcher watcher(window, path);
    window->C_ProgressBar1->installEventFilter(&watcher);
    window->Command2->click();
    window->C_ProgressBar1->removeEventFilter(&watcher);
    window->close();
    if (!watcher.shown)
        QTextStream(stderr) << "screenshots: the File window showed no progress (offline, or guest rights)\n";
    else if (!watcher.saved)
        QTextStream(stderr) << "screenshots: cannot write " << path << "\n";
    else
        QTextStream(stdout) << path << "\n";
    return watcher.saved;
}

} // namespace vt
