#include "app/PageScreenshots.h"

#include "editor/EditHandlers.h"
#include "editor/MainPages.h"
#include "editor/frmEQ.h"
#include "model/ParamStore.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

namespace vt {
namespace {

constexpr int kPollMs = 100;
constexpr int kSettleMs = 400;  // the graph composes and the controls repaint

struct Shot {
    int page;
    int effectView;  // -1: not the effect page
    const char* file;
};
constexpr Shot kShots[] = {
    {0, -1, "page0-music.png"},  {1, -1, "page1-mic.png"},    {2, -1, "page2-mic3.png"},
    {3, 0, "page3-echo.png"},    {3, 1, "page3-reverb.png"},  {3, 2, "page3-effect.png"},
    {4, -1, "page4-main.png"},   {5, -1, "page5-surr.png"},   {6, -1, "page6-center.png"},
    {7, -1, "page7-sub.png"},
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
    QTimer::singleShot(kPollMs, this, &PageScreenshots::waitForLink);
}

void PageScreenshots::waitForLink()
{
    const bool synced = IsSet(window_.store().state.online) && window_.isEnabled() && window_.firstActivationDone();
    if (!synced && waitedMs_ < kOnlineWaitMs) {
        waitedMs_ += kPollMs;
        QTimer::singleShot(kPollMs, this, &PageScreenshots::waitForLink);
        return;
    }
    if (!synced)
        QTextStream(stderr) << "screenshots: the link did not come online; the pages show the factory defaults\n";
    QTimer::singleShot(kSettleMs, this, [this] { shoot(0); });
}

void PageScreenshots::shoot(int step)
{
    if (step > 0) {
        const QString path = QDir(folder_).filePath(QLatin1String(kShots[step - 1].file));
        if (frame_.grab().save(path)) {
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
    if (window_.store().state.currentPage != shot.page)
        window_.pages().cmdPage_Click(shot.page);
    if (shot.effectView >= 0)
        window_.handlers().Command3_Click(shot.effectView);
    QTimer::singleShot(kSettleMs, this, [this, step] { shoot(step + 1); });
}

void PageScreenshots::addWindowShot(const QString& file, std::function<QWidget*()> open)
{
    windowShots_.append({file, std::move(open)});
}

void PageScreenshots::shootWindow(int k)
{
    if (k == windowShots_.size()) {
        QApplication::exit(failed_ ? 1 : 0);
        return;
    }
    QWidget* window = windowShots_[k].open();
    QTimer::singleShot(kSettleMs, this, [this, k, window] {
        const QString path = QDir(folder_).filePath(windowShots_[k].file);
        if (window && window->grab().save(path)) {
            QTextStream(stdout) << path << "\n";
        } else {
            QTextStream(stderr) << "screenshots: cannot write " << path << "\n";
            failed_ = true;
        }
        if (window)
            window->close();
        QTimer::singleShot(kSettleMs, this, [this, k] { shootWindow(k + 1); });
    });
}

} // namespace vt
