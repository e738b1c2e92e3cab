#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QTimer;

namespace vt {

class EditHistory;
class Notifier;
class ParamStore;
class SkinImages;

// The main editor window: borderless (the skin draws its own title area), holding the
// page containers, the graph area, the tool strip and the window's own minimise and
// exit buttons.
class frmEQ : public QWidget {
    Q_OBJECT

public:
    struct Services {
        ParamStore& store;
        Notifier& notifier;
        SkinImages& skin;
        QString programFolder;  // where the preset folder "Tarvo" lives
    };

    explicit frmEQ(Services services, QWidget* parent = nullptr);
    ~frmEQ() override;

    // The load step, run once by the frame: geometry (from the screen size), preset folder,
    // defaults, shared state, history, timers.
    void Load(const QSize& screenSize);

    ParamStore& store() { return services_.store; }
    EditHistory& history() { return *history_; }
    QTimer* timer(const QString& name) const { return timers_.value(name); }
    QWidget* pageContainer(int page) const;
    QWidget* graphArea() const { return picture1_; }
    QWidget* toolStrip() const { return picture4_; }
    QWidget* topStrip() const { return picture2_; }
    QAbstractButton* minimiseButton() const { return cmdMinForm_; }
    QAbstractButton* exitButton() const { return cmdExit_; }
    bool firstActivationDone() const { return activated_; }

    // Tells whether a request to the processor waits for its reply (the link provides it).
    void setRequestWaiting(std::function<bool()> requestWaiting) { requestWaiting_ = std::move(requestWaiting); }

    void cmdMinForm_Click();
    void cmdExit_Click();
    // Closes the main window: stops its timers, asks the frame to close the other windows,
    // clears mainWindowLoaded.
    void Unload();

signals:
    void minimiseRequested();
    // The window is going away: other windows close, the frame drops its child.
    void unloaded();
    // First activation: the place where the initial page is built.
    void firstActivated();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void createChildren();
    void applyLayout();

    Services services_;
    QHash<QString, QTimer*> timers_;
    std::unique_ptr<EditHistory> history_;
    std::function<bool()> requestWaiting_;
    QList<QWidget*> pages_;
    QWidget* picture1_ = nullptr;
    QWidget* picture2_ = nullptr;
    QWidget* picture3_ = nullptr;
    QWidget* picture4_ = nullptr;
    QAbstractButton* cmdMinForm_ = nullptr;
    QAbstractButton* cmdExit_ = nullptr;
    bool activated_ = false;
    bool unloaded_ = false;
};

} // namespace vt
