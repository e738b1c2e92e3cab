#pragma once

#include <QMainWindow>
#include <QRect>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace vt {

class ParamStore;
class frmEQ;

// The frame window "Veltrane": the menu bar and the area that holds the main editor window.
// Its menu commands act only while the main window is loaded.
class mdiMain : public QMainWindow {
    Q_OBJECT

public:
    explicit mdiMain(ParamStore& store, QWidget* parent = nullptr);

    // Loads the main window into the frame (its load step runs here).
    void LoadMainWindow(frmEQ* window);
    frmEQ* mainWindow() const { return main_; }
    QMdiSubWindow* mainSubWindow() const { return sub_; }

    // Windows opened from the menu or the main window; closed in reverse order of
    // opening when the main window unloads.
    void registerWindow(QWidget* window);

    QAction* fileAction() const { return file_; }
    QAction* deviceSettingAction() const { return deviceSetting_; }
    QAction* administratorAction() const { return administrator_; }
    // "Tools": the diagnostic and settings windows.
    QMenu* toolsMenu() const { return tools_; }
    QAction* commLogAction() const { return commLog_; }
    QAction* menuVisibilityAction() const { return menuVisibility_; }
    // "Language": English, 中文 or System; the entry of choice ("en", "zh_CN", "system") ticked.
    QMenu* languageMenu() const { return languageMenu_; }
    void setLanguageChoice(const QString& choice);
    // Checkable: records the link's traffic while ticked (wired by the program).
    QAction* linkTraceAction() const { return linkTrace_; }
    // The hidden key menu "Key: -5" .. "Key: +5", shown as a pop-up by the key shift button.
    QMenu* keyMenu() const;

signals:
    void fileRequested();
    void deviceSettingRequested();
    void administratorRequested();
    void commLogRequested();
    void menuVisibilityRequested();
    void keyChosen(int index);
    // An entry of the Language menu: "en", "zh_CN" or "system".
    void languageChosen(const QString& choice);

protected:
    // The frame's close box: the main window may first offer to save unsaved edits.
    void closeEvent(QCloseEvent* e) override;
    // Resizes and moves of the main window's sub-window: what they uncover is repainted.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool loaded() const;
    void onMainWindowUnloaded();

    ParamStore& store_;
    QMdiArea* area_ = nullptr;
    QMdiSubWindow* sub_ = nullptr;
    QRect subGeometry_;  // where the sub-window was last seen
    frmEQ* main_ = nullptr;
    QList<QPointer<QWidget>> windows_;
    QAction* file_ = nullptr;
    QAction* deviceSetting_ = nullptr;
    QAction* administrator_ = nullptr;
    QMenu* tools_ = nullptr;
    QAction* commLog_ = nullptr;
    QAction* menuVisibility_ = nullptr;
    QAction* linkTrace_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QPointer<QMenu> keyMenu_;
};

} // namespace vt
