/*
 * Implements the modal password dialog and the prompt that shows it. On OK the dialog checks the
 * typed text locally: it must be non-empty, digits only, and the exact length for the mode. It
 * then copies the text into the parameter store's buffer and asks the link session to verify it.
 * Only an accepted reply sets ok_ and closes the dialog. The prompt builds a fresh dialog for each
 * Ask, sets its mode before exec and returns OK() afterwards.
 */
#include "admin/CmdPassword.h"

#include "admin/AccessSettings.h"
#include "admin/ui/PasswordEcho.h"
#include "common/Notifier.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vt {

namespace {

// One row per input mode, giving its caption, the exact digit count the user must type, and the
// password kind passed to the link.
struct InputModeInfo {
    int mode;
    const char* caption;
    int digits;
    int kind;
};

constexpr InputModeInfo kInputModes[] = {
    {InputAdministrator, QT_TRANSLATE_NOOP("CmdPassword", "Administrator permission confirmation"), 6, PasswordAdmin},
    {InputPanelUnlock, QT_TRANSLATE_NOOP("CmdPassword", "Panel unlock"), 4, PasswordKeyboard},
};

const InputModeInfo& InfoOf(int mode)
{
    for (const InputModeInfo& info : kInputModes) {
        if (info.mode == mode)
            return info;
    }
    // An unknown mode falls back to the administrator row, so setInputMode(99) makes the dialog an
    // administrator prompt.
    return kInputModes[0];
}

// This is the longest password of any mode; panel unlock's four digits are enforced only when OK
// is pressed.
constexpr int kMaxLength = 6;

} // namespace

CmdPassword::CmdPassword(ParamStore& store, LinkSession& link, Notifier& notifier, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , Label1(new QLabel(QCoreApplication::translate("CmdPassword", "Please enter the administrator password:"), this))
    , Text1(new QLineEdit(this))
    , Command1(new QPushButton(QCoreApplication::translate("CmdPassword", "OK"), this))
    , store_(store)
    , link_(link)
    , notifier_(notifier)
{
    setObjectName(QStringLiteral("CmdPassword"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Label1->setObjectName(QStringLiteral("Label1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    ShowStars(Text1);
    Text1->setMaxLength(kMaxLength);
    // Enter anywhere in the dialog presses OK.
    Command1->setDefault(true);
    Command1->setAutoDefault(true);

    Label1->setGeometry(16, 14, 300, 20);
    Text1->setGeometry(16, 40, 200, 24);
    Command1->setGeometry(228, 38, 80, 28);
    setFixedSize(324, 84);

    connect(Command1, &QPushButton::clicked, this, &CmdPassword::Command1_Click);
    setInputMode(InputAdministrator);
}

void CmdPassword::setInputMode(int mode)
{
    // Stores the mode of the row found rather than the argument, so inputMode() never returns an
    // unknown mode.
    inputMode_ = InfoOf(mode).mode;
    setWindowTitle(QCoreApplication::translate("CmdPassword", InfoOf(mode).caption));
}

void CmdPassword::refocus()
{
    Text1->setFocus();
}

void CmdPassword::Command1_Click()
{
    const InputModeInfo& info = InfoOf(inputMode_);
    const QString text = Text1->text();
    if (text.isEmpty()) {
        refocus();
        return;
    }
    if (!IsDigitText(text)) {
        notifier_.warn(QCoreApplication::translate("Messages", "Your password must contain numeric characters 0-9."));
        refocus();
        return;
    }
    if (text.size() != info.digits) {
        notifier_.warn(QCoreApplication::translate("Messages", "Please enter %1 digits!").arg(info.digits));
        refocus();
        return;
    }
    // The digits are placed in the store's buffer from index 0 before the verify command is sent.
    store_.DigitsToBuffer(text, 0);
    switch (link_.PasswordCommand(info.kind, PasswordVerify)) {
    case PasswordReply::SendFailed:
        return;   // the dialog stays open
    case PasswordReply::Accepted:
        ok_ = true;
        accept();
        return;
    case PasswordReply::Rejected:
        notifier_.warn(QCoreApplication::translate("Messages", "Wrong password!"));
        refocus();
        return;
    }
}

DialogPasswordPrompt::DialogPasswordPrompt(ParamStore& store, LinkSession& link, Notifier& notifier,
                                           QWidget* parent)
    : store_(store)
    , link_(link)
    , notifier_(notifier)
    , parent_(parent)
{
}

bool DialogPasswordPrompt::Ask(int inputMode)
{
    CmdPassword dialog(store_, link_, notifier_, parent_);
    dialog.setInputMode(inputMode);
    // exec blocks until the dialog closes; any close other than an accepted password leaves OK()
    // false.
    dialog.exec();
    return dialog.OK();
}

} // namespace vt
