#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace vt {

class C_ProgressBar;
class EditHistory;
class LinkSession;
class Notifier;
class ParamStore;
class PresetDialogs;

// The "File" window: recalls a stored mode of the processor, saves the working parameters
// into one, opens a preset file into the current mode and saves the editor's table to a
// preset file. Modeless, fixed size, centred on the screen; made from its layout
// (resources/layouts/ModeLibrary). While it is open the link's long exchanges show in its
// progress bar as well, and it ignores the user.
class ModeLibraryWindow : public QWidget {
    Q_OBJECT

public:
    struct Services {
        ParamStore& store;
        LinkSession& link;
        Notifier& notifier;
        PresetDialogs& dialogs;
        EditHistory& history;
    };

    ModeLibraryWindow(Services services, QWidget* parent = nullptr);
    ~ModeLibraryWindow() override;

    // The menu entry "File": brings the open window to the front, or opens a new one there.
    static ModeLibraryWindow* OpenOrRaise(QPointer<ModeLibraryWindow>& open, const Services& services,
                                          QWidget* parent);

    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Recall"
    QPushButton* Command2 = nullptr;   // "Save"
    QPushButton* Command20 = nullptr;  // "Open file .."
    QPushButton* Command3 = nullptr;   // "Save file .."
    C_ProgressBar* C_ProgressBar1 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command20_Click();
    void Command3_Click();

    bool busy() const { return busyDepth_ > 0; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    // Counts nested busy spans (the window's own and the link's): the window ignores the
    // user and shows its progress bar until the last one ends.
    void setBusy(bool busy);
    int selectedMode() const;

    Services services_;
    int busyDepth_ = 0;
};

} // namespace vt
