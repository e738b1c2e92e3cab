// The editor's composition root: creates the long-lived objects and wires them.

#include "admin/AccessSettings.h"
#include "admin/CmdPassword.h"
#include "admin/MenuFlags.h"
#include "admin/OnlineAccessChecks.h"
#include "admin/ui/SettingsWindows.h"
#include "app/ModeLibraryScreenshot.h"
#include "app/PageScreenshots.h"
#include "app/WaitForSync.h"
#include "app/SettingsWindowShots.h"
#include "app/StartupMeasures.h"
#include "app/StartupProbe.h"
#include "app/ToolWindowShots.h"
#include "app/ToolWindows.h"
#include "common/Language.h"
#include "common/ProgramFolders.h"
#include "controls/ControlAccessibility.h"
#include "model/HiddenFlags.h"
#include "controls/SkinImages.h"
#include "editor/MessageBoxNotifier.h"
#include "editor/frmEQ.h"
#include "editor/mdiMain.h"
#include "editor/MainPages.h"
#include "editor/WindowLayoutReadAhead.h"
#include "link/CommLog.h"
#include "link/LinkSession.h"
#include "link/ui/CommIndicator.h"
#include "link/ui/LinkTraceControl.h"
#include "link/UsbComm.h"
#include "model/ParamStore.h"
#include "platform/StartupAhead.h"
#include "presets/SavePresetFlow.h"
#include "presets/ui/ModeLibraryWindow.h"
#include "presets/ui/QtPresetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QCommandLineParser>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <future>
#include <memory>
#include <optional>

int main(int argc, char** argv)
{
    const vt::StartupMeasures ahead = vt::StartupMeasures::FromEnvironment();
    // The desktop's font configuration is read on a worker while the libraries and the
    // application start, rather than on the first text the window measures.
    std::future<void> fontsAhead;
    if (ahead.fontsAhead)
        fontsAhead = vt::platform::ReadFontConfigurationAhead();
    // The parameter store's tables (over a megabyte of fresh memory) are made and filled with
    // defaults on a worker while the application connects to the display; the main window's
    // load step keeps them.
    const auto makeStore = [] {
        auto made = std::make_unique<vt::ParamStore>();
        made->BuildDefaults();
        return made;
    };
    auto storeAhead = std::async(ahead.storeAhead ? std::launch::async : std::launch::deferred, makeStore);
    // The main window's layout (every page's controls, as data) is parsed on a worker while the
    // application connects to the display; the window takes it when it builds its controls.
    std::optional<vt::WindowLayoutReadAhead> mainLayout;
    if (ahead.layoutAhead)
        mainLayout.emplace(vt::frmEQ::LayoutFolder());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    const QString dataFolder = vt::ProgramDataFolder(QCoreApplication::applicationDirPath());

    // The language: --lang, else the user's choice from the Language menu, else the system's.
    // Chosen before the options are made, so that --help speaks it too.
    const QString languageArgument = vt::LanguageArgument(app.arguments());
    const QString languageChoice = vt::StoredLanguageChoice(dataFolder);
    const QString language = vt::ResolveLanguage(languageArgument.isEmpty() ? languageChoice : languageArgument);
    vt::InstallTranslations(app, language);

    // The language, and developer options for the screenshot scripts.
    QCommandLineParser options;
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption languageOption(QStringLiteral("lang"),
        QCoreApplication::translate("main", "The editor's language for this run: en (English) or zh_CN (Chinese)."),
        QStringLiteral("LANGUAGE"));
    options.addOption(languageOption);
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QCoreApplication::translate("main",
            "Once online (or after 15 s offline, then with status 3), "
            "save a picture of the window to FILE and quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
        QCoreApplication::translate("main",
            "Once online (or after 15 s offline), visit every page and "
            "effect view, save one picture of each into DIR and quit."),
        QStringLiteral("DIR"));
    const QCommandLineOption startupProbe(QStringLiteral("startup-probe"),
        QCoreApplication::translate("main",
            "Print \"shown\" once the first page is on screen, and quit "
            "(the start-up benchmark times this)."));
    options.addOption(screenshot);
    options.addOption(screenshots);
    options.addOption(startupProbe);
    // --help and a wrong option end the program in process(): nothing may still run beside it.
    // Otherwise the workers go on while the window is built.
    storeAhead.wait();
    if (fontsAhead.valid())
        fontsAhead.wait();
    if (!options.parse(QCoreApplication::arguments()) || options.isSet(help) ||
        options.isSet(QStringLiteral("help-all")))
        mainLayout.reset();
    options.process(app);
    if (!languageArgument.isEmpty() && !vt::EditorLanguages().contains(languageArgument)) {
        QTextStream(stderr) << QCoreApplication::translate("main", "veltrane: --lang takes en or zh_CN, not \"%1\"")
                                   .arg(languageArgument)
                            << "\n";
        mainLayout.reset();  // nothing may still run beside the end
        return 2;
    }
    // The session bus (which the first window's accessibility and menu bar look for) is
    // connected on a worker while the window is built.
    std::future<void> busAhead;
    if (ahead.busAhead)
        busAhead = vt::platform::ConnectSessionBusAhead();
    // Skinned controls and the graph answer screen readers and automation.
    vt::InstallControlAccessibility();

    auto store = storeAhead.get();
    vt::SkinImages skin;
    skin.SetLanguage(language);
    skin.LoadSkinImages();
    if (!ahead.skinAhead)
        skin.DecodeOnDemandOnly();
    // The menu visibility settings: the catalogue, its flags, and the hidden addresses derived
    // from them, which the controls and the graph read. Everything is shown until the user hides it.
    const vt::NameCatalogue catalogue = vt::BuildNameCatalogue();
    vt::MenuFlags menuFlags{};
    vt::HiddenFlagTable hidden{};
    // The communication log: the link writes into it while its window is open.
    vt::CommLog commLog;

    // The main window and the frame it goes into, before the link they call into. The window is
    // built first: the frame's menu bar asks for the session bus, which is still being connected.
    vt::MessageBoxNotifier notifier;
    auto* window = new vt::frmEQ({*store, notifier, skin, dataFolder, &hidden, mainLayout ? &*mainLayout : nullptr, true});
    auto framePtr = std::make_unique<vt::mdiMain>(*store);
    vt::mdiMain& frame = *framePtr;
    notifier.setParent(&frame);
    frame.LoadMainWindow(window);

    // The processor on USB (or the emulator's virtual device) and the link with it.
    vt::USB_Comm usb(vt::DefaultHidBackends());
    // The window never waits for a device that is slow to introduce itself.
    usb.SetBackgroundSearch(true);
    usb.SetVendorID(QStringLiteral("&H483"));
    usb.SetProductID(QStringLiteral("&H5750"));
    vt::LinkSession session(*store, notifier);
    session.AttachTransport(usb);
    session.SetCommLog(&commLog);
    vt::DialogPasswordPrompt prompt(*store, session, notifier, &frame);
    vt::OnlineAccessChecks access(*store, session, notifier, prompt, vt::AccessSettings::FromEnvironment(),
                                  [] { QCoreApplication::exit(1); });
    session.SetAccessChecks([&access] { return access.Run(); });
    window->AttachLink(session);
    // Administrator and device settings from the menu, the advanced effect and recording
    // windows from the main window.
    vt::SettingsWindows settings({*store, session, notifier, skin, &hidden}, &frame);
    settings.Attach(frame, *window, session);
    QObject::connect(&session, &vt::LinkSession::busyChanged, frame.menuBar(),
                     [&frame](bool busy) { frame.menuBar()->setEnabled(!busy); });
    // No data folder at all: no log file, rather than one in whatever folder the editor started in.
    const QString logFile = dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(vt::CommIndicator::kLogFileName);
    vt::ToolWindows tools({frame, commLog, logFile, catalogue,
                           menuFlags, hidden, [w = QPointer<vt::frmEQ>(window)] {
                               if (w)
                                   w->pages().RefreshPage();
                           }});
    QObject::connect(&frame, &vt::mdiMain::commLogRequested, &tools, &vt::ToolWindows::OpenCommIndicator);
    QObject::connect(&frame, &vt::mdiMain::menuVisibilityRequested, &tools, &vt::ToolWindows::OpenMenuShowFrm);
    // Tools > Language: kept in the settings; the windows speak it from the next start.
    frame.setLanguageChoice(languageChoice);
    QObject::connect(
        &frame, &vt::mdiMain::languageChosen, &frame, [&frame, &notifier, dataFolder](const QString& choice) {
            QString why;
            if (!vt::StoreLanguageChoice(dataFolder, choice, &why)) {
                frame.setLanguageChoice(vt::StoredLanguageChoice(dataFolder));
                notifier.warn(QCoreApplication::translate("main", "The language cannot be kept: %1").arg(why));
                return;
            }
            notifier.inform(
                QCoreApplication::translate("main", "The editor speaks the chosen language from its next start."));
        });
    // Tools > Record Link Trace: every report to and from the processor, into a file of the user's.
    vt::LinkTraceControl linkTrace(*frame.linkTraceAction(), usb, notifier, [&frame, dataFolder] {
        return QFileDialog::getSaveFileName(&frame, QCoreApplication::translate("main", "Record Link Trace"),
            QDir(dataFolder).filePath(QStringLiteral("veltrane-link-trace.jsonl")),
            QCoreApplication::translate("main", "Link traces (*.jsonl);;All files (*)"));
    });

    // The "File" window: the processor's stored modes and the preset files of the preset folder.
    vt::QtPresetDialogs presetDialogs(vt::PresetFolder(dataFolder), &frame);
    const vt::ModeLibraryWindow::Services fileServices{*store, session, notifier, presetDialogs, window->history()};
    window->SetSaveAsFile([&] { return !vt::SavePresetFile(presetDialogs, *store, notifier).isEmpty(); });
    QPointer<vt::ModeLibraryWindow> fileWindow;
    QObject::connect(&frame, &vt::mdiMain::fileRequested, &frame, [&] {
        const bool opening = !fileWindow;
        vt::ModeLibraryWindow::OpenOrRaise(fileWindow, fileServices, &frame);
        if (opening)
            frame.registerWindow(fileWindow);
    });

    // Without a window manager (a bare X server) "maximised" alone leaves the frame small.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    // The first page is built before the window shows, so that its first picture is the whole
    // page (and nothing waits for an activation a bare X server may never send).
    window->FirstActivation();
    // The other pages' images are decoded on a worker once the first page is on screen, so
    // that switching pages finds them ready; the first page decodes what it draws itself.
    vt::AfterFirstShown(*window->pageContainer(0), [&skin] { skin.PrefetchAll(); });
    if (options.isSet(startupProbe))
        vt::QuitWhenFirstShown(*window->pageContainer(0));
    frame.showMaximized();
    frame.activateWindow();

    // The first search runs off the window's thread like every later one: device entries
    // that are slow to answer never keep the window from drawing.
    usb.Start();
    session.Start();

    std::unique_ptr<vt::PageScreenshots> walk;
    if (options.isSet(screenshots)) {
        walk = std::make_unique<vt::PageScreenshots>(frame, *window, options.value(screenshots));
        walk->AddWindowShot([&frame](const QString& folder, std::function<void(bool)> done) {
            done(vt::ShootModeLibrarySaving(frame, folder));
        });
        // The tool strip with the rights the editor works with, beside the mode's status.
        walk->AddWindowShot([window](const QString& folder, std::function<void(bool)> done) {
            const QString path = QDir(folder).filePath(QStringLiteral("rights-indicator.png"));
            const bool saved = window->rightsStatus()->parentWidget()->grab().save(path);
            if (saved)
                QTextStream(stdout) << path << "\n";
            else
                QTextStream(stderr) << "screenshots: cannot write " << path << "\n";
            done(saved);
        });
        vt::AddToolWindowShots(*walk, tools, session);
        vt::AddSettingsWindowShots(*walk, settings);
        walk->Start();
    } else if (options.isSet(screenshot)) {
        // Once online and read (or after the wait, offline): status 3 tells a script the
        // picture shows no processor.
        vt::WhenSynced(*window, &frame, vt::PageScreenshots::kOnlineWaitMs,
                       [&frame, path = options.value(screenshot)](bool synced) {
                           QTimer::singleShot(400, &frame, [&frame, path, synced] {
                               if (!frame.grab().save(path)) {
                                   QTextStream(stderr) << "screenshot: cannot write " << path << "\n";
                                   QApplication::exit(1);
                               } else if (!synced) {
                                   QTextStream(stderr) << "screenshot: the link did not come online\n";
                                   QApplication::exit(3);
                               } else {
                                   QApplication::exit(0);
                               }
                           });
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
