#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace vt {

class frmEQ;

// Developer walk for the screenshot script: waits until the link is online and the full
// read is over (at most kOnlineWaitMs), then shows every page and, on the effect page,
// every effect view, saves a picture of the frame for each into the folder and quits
// (status 1 when a picture could not be saved).
class PageScreenshots : public QObject {
    Q_OBJECT

public:
    static constexpr int kOnlineWaitMs = 15000;

    PageScreenshots(QWidget& frame, frmEQ& window, QString folder, QObject* parent = nullptr);
    // After the pages: open opens a further window, which is saved alone into file and closed.
    void addWindowShot(const QString& file, std::function<QWidget*()> open);
    void Start();

private:
    void waitForLink();
    void shoot(int step);
    void shootWindow(int k);

    struct WindowShot {
        QString file;
        std::function<QWidget*()> open;
    };
    QList<WindowShot> windowShots_;

    QWidget& frame_;
    frmEQ& window_;
    QString folder_;
    int waitedMs_ = 0;
    bool failed_ = false;
};

} // namespace vt
