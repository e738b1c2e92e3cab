#pragma once

#include "admin/PasswordPrompt.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vt {

class LinkSession;
class Notifier;
class ParamStore;

// The modal password dialog: the user types a password and the processor
// verifies it. OK() is true only after the processor accepted it. The input
// mode (1 administrator, 2 panel unlock) is set before the dialog is shown.
class CmdPassword : public QDialog {
    Q_OBJECT
public:
    CmdPassword(ParamStore& store, LinkSession& link, Notifier& notifier, QWidget* parent = nullptr);

    void setInputMode(int mode);
    int inputMode() const { return inputMode_; }
    bool OK() const { return ok_; }

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;

private:
    void Command1_Click();
    void refocus();

    ParamStore& store_;
    LinkSession& link_;
    Notifier& notifier_;
    int inputMode_ = InputAdministrator;
    bool ok_ = false;
};

// The program's PasswordPrompt: shows CmdPassword modally.
class DialogPasswordPrompt : public PasswordPrompt {
public:
    DialogPasswordPrompt(ParamStore& store, LinkSession& link, Notifier& notifier, QWidget* parent = nullptr);
    bool Ask(int inputMode) override;

private:
    ParamStore& store_;
    LinkSession& link_;
    Notifier& notifier_;
    QWidget* parent_;
};

} // namespace vt
