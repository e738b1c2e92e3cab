// The editor's composition root: creates the long-lived objects and wires them.

#include "controls/SkinImages.h"
#include "editor/MessageBoxNotifier.h"
#include "editor/frmEQ.h"
#include "editor/mdiMain.h"
#include "model/ParamStore.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));

    auto store = std::make_unique<vt::ParamStore>();
    vt::SkinImages skin;
    skin.LoadSkinImages();

    vt::mdiMain frame(*store);
    vt::MessageBoxNotifier notifier(&frame);
    auto* window = new vt::frmEQ({*store, notifier, skin, QCoreApplication::applicationDirPath()});
    frame.LoadMainWindow(window);
    frame.showMaximized();
    return app.exec();
}
