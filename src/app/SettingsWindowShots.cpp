/*
 * Turns each entry of kShots into one window shot of the walk. The entry's open function shows its
 * window through SettingsWindows. After kSettleMs the window is grabbed into the entry's file,
 * closed, and the result is reported through done.
 */
#include "app/SettingsWindowShots.h"

#include "admin/ui/SettingsWindows.h"
#include "admin/ui/frmAdministrator.h"
#include "admin/ui/frmDeviceSetting.h"
#include "admin/ui/frmEffect.h"
#include "admin/ui/frmRec.h"
#include "app/PageScreenshots.h"

#include <QDir>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

namespace vt {

namespace {

constexpr int kSettleMs = 400;

struct Shot {
    const char* file;
    QWidget* (*open)(SettingsWindows&);
};
const Shot kShots[] = {
    {"administrator-setting.png", [](SettingsWindows& s) -> QWidget* { return s.OpenAdministrator(); }},
    {"device-setting.png", [](SettingsWindows& s) -> QWidget* { return s.OpenDeviceSetting(); }},
    {"advanced-settings.png", [](SettingsWindows& s) -> QWidget* { return s.OpenEffect(); }},
    {"recording.png", [](SettingsWindows& s) -> QWidget* { return s.OpenRecording(); }},
};

} // namespace

void AddSettingsWindowShots(PageScreenshots& walk, SettingsWindows& settings)
{
    for (const Shot& shot : kShots) {
        walk.AddWindowShot([&settings, shot](const QString& folder, std::function<void(bool)> done) {
            // A QPointer, so a window closed or deleted during the settle delay counts as not
            // saved instead of being grabbed.
            QPointer<QWidget> window = shot.open(settings);
            // Timed against settings, so the pending grab is dropped if the settings object is
            // gone.
            QTimer::singleShot(kSettleMs, &settings, [window, folder, done, shot] {
                const QString path = QDir(folder).filePath(QLatin1String(shot.file));
                const bool saved = window && window->grab().save(path);
                if (saved)
                    QTextStream(stdout) << path << "\n";
                else
                    QTextStream(stderr) << "screenshots: cannot write " << path << "\n";
                if (window)
                    window->close();
                done(saved);
            });
        });
    }
}

} // namespace vt
