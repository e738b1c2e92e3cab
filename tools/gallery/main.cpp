// veltrane-gallery [--screenshot FILE]
//
// Shows every skinned control in its states. With --screenshot the window saves a
// picture of itself once it is on screen and quits.

#include "GalleryWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Veltrane controls gallery"));
    parser.addHelpOption();
    const QCommandLineOption shot(QStringLiteral("screenshot"), QStringLiteral("Save a screenshot to FILE and quit."),
                                  QStringLiteral("FILE"));
    parser.addOption(shot);
    parser.process(app);

    GalleryWindow window;
    window.move(0, 0);
    window.show();
    window.prepare();
    if (parser.isSet(shot)) {
        const QString file = parser.value(shot);
        // Give the window system time to map and paint the windows first.
        QTimer::singleShot(500, &window, [&window, file] {
            const bool saved = window.screenshot().save(file, "PNG");
            if (!saved)
                std::fprintf(stderr, "veltrane-gallery: cannot write %s\n", qPrintable(file));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
