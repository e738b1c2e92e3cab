// The reference for the start-up benchmark: the least a Qt Widgets program does to put a window
// on screen (a maximised window with a line of text, as large as the editor's), reporting its
// first paint as the editor's --startup-probe does.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        if (reported_)
            return;
        reported_ = true;
        QTimer::singleShot(0, this, [] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QApplication::exit(0);
        });
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Veltrane")));
    // The editor's size: without a window manager (a bare X server) "maximised" alone would
    // leave this window at its small natural size, and its picture a fraction of the editor's.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
