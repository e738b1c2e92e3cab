// The editor's composition root: creates the long-lived objects and wires them.

#include "admin/AccessSettings.h"
#include "admin/CmdPassword.h"
#include "admin/OnlineAccessChecks.h"
#include "app/PageScreenshots.h"
#include "common/ProgramFolders.h"
#include "controls/ControlAccessibility.h"
#include "model/HiddenFlags.h"
#include "controls/SkinImages.h"
#include "editor/MessageBoxNotifier.h"
#include "editor/frmEQ.h"
#include "editor/mdiMain.h"
#include "link/LinkSession.h"
#include "link/UsbComm.h"
#include "model/ParamStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));

    // Developer options for the screenshot scripts; the editor itself takes no settings.
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window to FILE and quit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Once online (or after 15 s offline), visit every page and "
                                                        "effect view, save one picture of each into DIR and quit."),
                                         QStringLiteral("DIR"));
    options.addOption(screenshot);
    options.addOption(screenshots);
    options.process(app);
    // Skinned controls and the graph answer screen readers and automation.
    vt::InstallControlAccessibility();

    auto store = std::make_unique<vt::ParamStore>();
    vt::SkinImages skin;
    skin.LoadSkinImages();
    vt::HiddenFlagTable hidden{};  // every address shown until the menu visibility settings exist

    // The frame (and the main window in it) goes before the link it calls into.
    auto framePtr = std::make_unique<vt::mdiMain>(*store);
    vt::mdiMain& frame = *framePtr;
    vt::MessageBoxNotifier notifier(&frame);
    auto* window = new vt::frmEQ({*store, notifier, skin,
                                      vt::ProgramDataFolder(QCoreApplication::applicationDirPath()), &hidden});
    frame.LoadMainWindow(window);

    // The processor on USB (or the emulator's virtual device) and the link with it.
    vt::USB_Comm usb(vt::DefaultHidBackends());
    usb.SetVendorID(QStringLiteral("&H483"));
    usb.SetProductID(QStringLiteral("&H5750"));
    vt::LinkSession session(*store, notifier);
    session.AttachTransport(usb);
    vt::DialogPasswordPrompt prompt(*store, session, notifier, &frame);
    vt::OnlineAccessChecks access(*store, session, notifier, prompt, vt::AccessSettings::FromEnvironment(),
                                  [] { QCoreApplication::exit(1); });
    session.SetAccessChecks([&access] { return access.Run(); });
    window->AttachLink(session);
    QObject::connect(&session, &vt::LinkSession::busyChanged, frame.menuBar(),
                     [&frame](bool busy) { frame.menuBar()->setEnabled(!busy); });

    // Without a window manager (a bare X server) "maximised" alone leaves the frame small.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    frame.activateWindow();
    // Nothing may activate the window on a bare X server: build the first page anyway.
    QTimer::singleShot(0, window, [window] { window->FirstActivation(); });

    usb.Connect();
    usb.Start();
    session.Start();

    std::unique_ptr<vt::PageScreenshots> walk;
    if (options.isSet(screenshots)) {
        walk = std::make_unique<vt::PageScreenshots>(frame, *window, options.value(screenshots));
        walk->Start();
    } else if (options.isSet(screenshot)) {
        QTimer::singleShot(1500, &frame, [&frame, path = options.value(screenshot)] {
            const bool saved = frame.grab().save(path);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    const int status = app.exec();
    session.SetClosing();
    session.Stop();
    usb.Stop();
    walk.reset();
    framePtr.reset();
    return status;
}
