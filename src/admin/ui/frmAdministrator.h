#pragma once

#include "admin/ui/AdminServices.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

enum class PasswordReply;

// "Administrator Setting": the keyboard auto-lock switch (2574) and the rights switch
// (2592), each unlocked by the processor verifying its password, and the changing of
// both passwords. The editor never compares a password itself: the processor answers.
// Closing the window while online releases both verifications.
class frmAdministrator : public QDialog {
    Q_OBJECT

public:
    explicit frmAdministrator(AdminServices services, QWidget* parent = nullptr);

    void Command4_Click();   // verify the keyboard lock password (Text8)
    void Command5_Click();   // verify the administrator password (Text9)
    void Command6_Click();   // change the administrator password
    void Command7_Click();   // change the keyboard lock password
    void Option1_Click(int index);
    void Option2_Click(int index);

    QGroupBox* Frame5;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label9;
    QLineEdit* Text8;
    QLineEdit* Text9;
    // Administrator password: old, new, confirm.
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    // Keyboard lock password: old, new, confirm.
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 2> Option2{};

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    // Shared by the verify buttons: kind 0 keyboard lock, 2 administrator.
    bool verify(QLineEdit* field, int digits, int kind);
    // Shared by the change buttons; fields old, new, confirm.
    void change(const std::array<QLineEdit*, 3>& fields, int digits, int kind, const QString& changedText);
    // The digit rule; shows its message and returns false when the text breaks it.
    bool checkDigits(QLineEdit* field, int digits, const QString& emptyText);
    bool online() const;
    void warnAndFocus(const QString& text, QLineEdit* field);
    // One password command; *closed when the window was closed (or deleted) while the
    // processor answered, after which the window must not be touched.
    PasswordReply exchange(int kind, int operation, bool* closed);
    // The closing exchanges, once; false while a close already waits for them (a second
    // close is ignored) or when the window went away meanwhile.
    bool releaseVerifications();
    void writeSwitch(int address, int value);

    AdminServices services_;
    bool loading_ = true;
    bool released_ = false;   // a close has started: the verifications are released
    bool releasing_ = false;  // the closing exchanges wait for the processor
};

} // namespace vt
