// The editor's composition root: creates the long-lived objects and wires them.

#include "controls/SkinImages.h"
#include "editor/MessageBoxNotifier.h"
#include "editor/frmEQ.h"
#include "editor/mdiMain.h"
#include "model/ParamStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));

    // Developer option for the screenshot scripts; the editor itself takes no settings.
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window to FILE and quit."),
                                        QStringLiteral("FILE"));
    options.addOption(screenshot);
    options.process(app);

    auto store = std::make_unique<vt::ParamStore>();
    vt::SkinImages skin;
    skin.LoadSkinImages();

    vt::mdiMain frame(*store);
    vt::MessageBoxNotifier notifier(&frame);
    auto* window = new vt::frmEQ({*store, notifier, skin, QCoreApplication::applicationDirPath()});
    frame.LoadMainWindow(window);
    // Without a window manager (a bare X server) "maximised" alone leaves the frame small.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    if (options.isSet(screenshot)) {
        QTimer::singleShot(1500, &frame, [&frame, path = options.value(screenshot)] {
            const bool saved = frame.grab().save(path);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
