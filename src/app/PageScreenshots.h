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

    // A further window's picture, taken after the pages: saves it into the folder, then
    // calls done (false when it could not be saved).
    using WindowShot = std::function<void(const QString& folder, std::function<void(bool saved)> done)>;

    PageScreenshots(QWidget& frame, frmEQ& window, QString folder, QObject* parent = nullptr);
    void AddWindowShot(WindowShot shot) { windowShots_.append(std::move(shot)); }
    void Start();

private:
    void shoot(int step);
    void shootWindow(int index);
    void setScene(Scene scene);
    QPixmap grabWithPopups();

    QWidget& frame_;
    frmEQ& window_;
    QString folder_;
    bool failed_ = false;
    QList<WindowShot> windowShots_;
};

} // namespace vt
