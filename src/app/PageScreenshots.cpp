/*
 * Drives the screenshot walk as a chain of single-shot timer steps. Start waits for the link to
 * sync; then each shoot step saves the picture set up by the step before and sets up the next
 * entry of kShots, one settle delay later. After the table the walk runs the added window shots
 * one by one through their done callbacks. It then quits with status 1 if any picture in either
 * phase failed, else 0.
 */
#include "app/PageScreenshots.h"

#include "app/WaitForSync.h"

#include "controls/MBtnFlag.h"
#include "editor/BassModes.h"
#include "editor/EditHandlers.h"
#include "editor/KeyShift.h"
#include "editor/MainPages.h"
#include "editor/frmEQ.h"
#include "model/ParamStore.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QDir>
#include <QTextStream>
#include <QTimer>

namespace vt {
namespace {

constexpr int kSettleMs = 400;  // the graph composes and the controls repaint

using Scene = PageScreenshots::Scene;

struct Shot {
    int page;
    int effectView;  // -1: not the effect page
    const char* file;
    Scene scene = Scene::Page;
};
// Entry order is picture order. The effectView column picks the view on page 3, and entries on the
// page already shown skip the page switch.
constexpr Shot kShots[] = {
    {0, -1, "page0-music.png"},  {1, -1, "page1-mic.png"},    {2, -1, "page2-mic3.png"},
    {3, 0, "page3-echo.png"},    {3, 1, "page3-reverb.png"},  {3, 2, "page3-effect.png"},
    {4, -1, "page4-main.png"},   {5, -1, "page5-surr.png"},   {6, -1, "page6-center.png"},
    {7, -1, "page7-sub.png"},
    {0, -1, "page0-disco.png", Scene::Disco},
    {0, -1, "page0-auto-control.png", Scene::AutoControl},
    {0, -1, "key-menu.png", Scene::KeyMenu},
};
constexpr int kShotCount = static_cast<int>(std::size(kShots));

} // namespace

PageScreenshots::PageScreenshots(QWidget& frame, frmEQ& window, QString folder, QObject* parent)
    : QObject(parent), frame_(frame), window_(window), folder_(std::move(folder))
{
}

void PageScreenshots::Start()
{
    QDir().mkpath(folder_);
    WhenSynced(window_, this, kOnlineWaitMs, [this](bool synced) {
        if (!synced)
            QTextStream(stderr) << "screenshots: the link did not come online; the pages show the factory defaults\n";
        QTimer::singleShot(kSettleMs, this, [this] { shoot(0); });
    });
}

void PageScreenshots::shoot(int step)
{
    // Step n saves the picture for entry n-1, which was set up one settle delay earlier; step 0
    // only sets up the first entry. With 13 entries there are 14 steps, and step 13 saves
    // key-menu.png before moving to the window shots.
    if (step > 0) {
        const QString path = QDir(folder_).filePath(QLatin1String(kShots[step - 1].file));
        if (grabWithPopups().save(path)) {
            QTextStream(stdout) << path << "\n";
        } else {
            QTextStream(stderr) << "screenshots: cannot write " << path << "\n";
            failed_ = true;
        }
    }
    if (step == kShotCount) {
        shootWindow(0);
        return;
    }
    const Shot& shot = kShots[step];
    // A page already showing is not clicked again, so the three effect views and the four page-0
    // pictures stay on their page.
    if (window_.store().state.currentPage != shot.page)
        window_.pages().cmdPage_Click(shot.page);
    if (shot.effectView >= 0)
        window_.handlers().Command3_Click(shot.effectView);
    setScene(shot.scene);
    QTimer::singleShot(kSettleMs, this, [this, step] { shoot(step + 1); });
}

void PageScreenshots::shootWindow(int index)
{
    // A pop-up left open by the last page's scene would take the further windows' input.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (index == windowShots_.size()) {
        QApplication::exit(failed_ ? 1 : 0);
        return;
    }
    windowShots_[index](folder_, [this, index](bool saved) {
        if (!saved)
            failed_ = true;
        // The next window starts from a fresh event-loop turn rather than from inside the previous
        // shot's callback.
        QTimer::singleShot(0, this, [this, index] { shootWindow(index + 1); });
    });
}

void PageScreenshots::setScene(Scene scene)
{
    switch (scene) {
    case Scene::Page:
        break;
    case Scene::Disco:
        window_.bassModes().cmdBassMode_Click(1);
        break;
    case Scene::AutoControl:
        window_.bassModes().cmdBassAutoControl2_Click(1);
        break;
    case Scene::KeyMenu:
        if (MBtnFlag* tone = window_.controls().cmdTone) {
            QCursor::setPos(tone->mapToGlobal(tone->rect().center()));
            window_.keyShift().cmdTone_Click();
        }
        break;
    }
}

QPixmap PageScreenshots::grabWithPopups()
{
    // Pop-up menus are windows of their own: draw them over the frame where they stand.
    QPixmap picture = frame_.grab();
    QPainter p(&picture);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            p.drawPixmap(frame_.mapFromGlobal(menu->pos()), menu->grab());
    return picture;
}

} // namespace vt
