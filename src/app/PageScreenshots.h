#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;

namespace vt {

class frmEQ;

// Developer walk for the screenshot script: waits until the link is online and the full
// read is over (at most kOnlineWaitMs), then shows every page and, on the effect page,
// every effect view, then page 0 in DISCO, under auto control and with the key menu open,
// saves a picture of the frame for each into the folder and quits (status 1 when a
// picture could not be saved).
class PageScreenshots : public QObject {
    Q_OBJECT

public:
    static constexpr int kOnlineWaitMs = 15000;
    // What a picture shows beyond its page; each scene builds on the ones before it.
    enum class Scene { Page, Disco, AutoControl, KeyMenu };

    // A picture of a further window, taken after the pages: saves its files into the folder
    // and tells whether it could.
    using WindowShot = std::function<bool(const QString& folder)>;

    PageScreenshots(QWidget& frame, frmEQ& window, QString folder, QObject* parent = nullptr);
    void addWindowShot(WindowShot shot) { windowShots_ << std::move(shot); }
    void Start();

private:
    void waitForLink();
    void shoot(int step);
    void setScene(Scene scene);
    QPixmap grabWithPopups();

    QWidget& frame_;
    frmEQ& window_;
    QString folder_;
    QList<WindowShot> windowShots_;
    int waitedMs_ = 0;
    bool failed_ = false;
};

} // namespace vt
