/*
 * Builds the Administrator Setting dialog by hand and runs its password exchanges with the
 * processor through the link session. Both switch boxes start with their radio buttons disabled. A
 * verify button checks the typed digits, puts them in the store's buffer and sends a verify
 * command; on acceptance it enables that box's switches, and for the administrator the whole
 * change box too. The change buttons check the old, new and confirm fields, buffer old and new
 * digits and send a change command, while a switch click writes slot 0 of the store and, online,
 * the processor. Closing or finishing first sends both release commands once, guarded by released_
 * and releasing_, because every exchange waits in a nested event loop in which the window may be
 * closed or deleted.
 */
#include "admin/ui/frmAdministrator.h"

#include "admin/AccessSettings.h"
#include "admin/ui/PasswordEcho.h"
#include "common/Notifier.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vt {
namespace {

// These are the password lengths of the keyboard lock and the administrator. Each one caps its
// fields' maxLength and is the exact count that checkDigits demands.
constexpr int kLockDigits = 4;
constexpr int kAdminDigits = 6;

// These message texts are built once, at static initialisation. QT_TRANSLATE_NOOP only marks them
// for extraction in the Messages context, so each QString holds its source text.
const QString kOnlineFirst = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Please get your device online first."));
const QString kDigitsOnly
    = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Your password must contain numeric characters 0-9."));
const QString kWrongPassword = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Wrong password!"));
const QString kChangeFailed = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Password change failed."));

// The translation is looked up at call time and the count is filled in, so 4 gives "Please enter 4
// digits!".
QString DigitCountText(int digits)
{
    return QCoreApplication::translate("Messages", "Please enter %1 digits!").arg(digits);
}

// Sets the Qt object name and hands the same pointer back, so a widget can be created, named and
// assigned in one expression.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Creates a named line edit under parent that accepts at most maxLength characters and passes it
// through ShowStars before returning it.
QLineEdit* PasswordField(QWidget* parent, const char* name, int maxLength)
{
    auto* field = Named(new QLineEdit(parent), name);
    field->setMaxLength(maxLength);
    ShowStars(field);
    return field;
}

// text is a translation source in the frmAdministrator context. With a buddy, the label's mnemonic
// moves focus to that field, and the field takes the translated caption as its accessible name;
// the change box later prefixes that name.
QLabel* Caption(QWidget* parent, const char* name, const char* text, QLineEdit* buddy = nullptr)
{
    auto* label = Named(new QLabel(QCoreApplication::translate("frmAdministrator", text), parent), name);
    if (buddy) {
        label->setBuddy(buddy);
        buddy->setAccessibleName(label->text());  // a screen reader reads the caption beside it
    }
    return label;
}

} // namespace

// The flags give a fixed-size dialog whose title bar has only a close button. The widgets are
// built, everything waiting for verification is disabled and the buttons are wired. The switches
// are then checked from the store while loading_ is still true.
frmAdministrator::frmAdministrator(AdminServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , services_(services)
{
    setObjectName(QStringLiteral("frmAdministrator"));
    setWindowTitle(QCoreApplication::translate("frmAdministrator", "Administrator Setting"));

    // The two switches, each behind its password: a table of their texts and names.
    struct SwitchBox {
        // The reference members bind to this object's pointer fields. Assigning b.frame, b.field
        // and the rest in the loop therefore fills Frame5, Text8 and the others directly, even
        // though the table itself is const.
        QGroupBox*& frame;
        QLineEdit*& field;
        QLabel*& label;
        QPushButton*& ok;
        std::array<QRadioButton*, 2>& options;
        // These are read by index in the loop: 0 frame, 1 field, 2 label, 3 OK button, 4 the
        // prefix of both option names.
        const char* names[5];  // frame, field, label, button, options
        const char* title;
        // This is the password length, which becomes the field's maxLength: 4 for the auto-lock
        // box and 6 for the authority box.
        int digits;
        const char* okName;
        const char* optionTexts[2];
    };
    const SwitchBox boxes[] = {
        {Frame5, Text8, Label3, Command4, Option1, {"Frame5", "Text8", "Label3", "Command4", "Option1"},
            QT_TRANSLATE_NOOP("frmAdministrator", "Keyboard Auto-lock Setting: "), kLockDigits,
            QT_TRANSLATE_NOOP("frmAdministrator", "OK, verify the keyboard auto-lock password"),
            {QT_TRANSLATE_NOOP("frmAdministrator", "Unable"), QT_TRANSLATE_NOOP("frmAdministrator", "Enable")}},
        {Frame2, Text9, Label4, Command5, Option2, {"Frame2", "Text9", "Label4", "Command5", "Option2"},
            QT_TRANSLATE_NOOP("frmAdministrator", "System authority Management: "), kAdminDigits,
            QT_TRANSLATE_NOOP("frmAdministrator", "OK, verify the administrator password"),
            {QT_TRANSLATE_NOOP("frmAdministrator", "Guest"), QT_TRANSLATE_NOOP("frmAdministrator", "Admin")}},
    };
    for (const SwitchBox& b : boxes) {
        b.frame = Named(new QGroupBox(QCoreApplication::translate("frmAdministrator", b.title), this), b.names[0]);
        b.field = PasswordField(b.frame, b.names[1], b.digits);
        b.label = Caption(b.frame, b.names[2], QT_TRANSLATE_NOOP("frmAdministrator", "Password:"), b.field);
        b.ok = Named(new QPushButton(QCoreApplication::translate("frmAdministrator", "OK"), b.frame), b.names[3]);
        b.ok->setAccessibleName(QCoreApplication::translate("frmAdministrator", b.okName));
        auto* grid = new QGridLayout(b.frame);
        grid->addWidget(b.label, 0, 0);
        grid->addWidget(b.field, 0, 1);
        grid->addWidget(b.ok, 0, 2);
        // Option k goes to row 1, column 1 + k, under the field and the OK button. Its object name
        // is the prefix plus _k, for example Option1_0 and Option1_1. The index k is also the
        // value that Option1_Click or Option2_Click writes.
        for (int k = 0; k < 2; ++k) {
            QRadioButton*& option = b.options[static_cast<std::size_t>(k)];
            option = new QRadioButton(QCoreApplication::translate("frmAdministrator", b.optionTexts[k]), b.frame);
            option->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(b.names[4])).arg(k));
            grid->addWidget(option, 1, 1 + k);
        }
    }

    // Changing either password.
    Frame3 = Named(new QGroupBox(QCoreApplication::translate("frmAdministrator", "Change password: "), this), "Frame3");
    // The administrator column holds the 6-digit fields Text2 to Text4, and the keyboard column
    // holds the 4-digit fields Text5 to Text7.
    Text2 = PasswordField(Frame3, "Text2", kAdminDigits);
    Text3 = PasswordField(Frame3, "Text3", kAdminDigits);
    Text4 = PasswordField(Frame3, "Text4", kAdminDigits);
    Text5 = PasswordField(Frame3, "Text5", kLockDigits);
    Text6 = PasswordField(Frame3, "Text6", kLockDigits);
    Text7 = PasswordField(Frame3, "Text7", kLockDigits);
    Label5 = Caption(Frame3, "Label5", QT_TRANSLATE_NOOP("frmAdministrator", "Authority Management:"));
    Label9 = Caption(Frame3, "Label9", QT_TRANSLATE_NOOP("frmAdministrator", "Keyboard Auto-lock:"));
    Command6 = Named(new QPushButton(QCoreApplication::translate("frmAdministrator", "OK"), Frame3), "Command6");
    Command6->setAccessibleName(
        QCoreApplication::translate("frmAdministrator", "OK, change the administrator password"));
    Command7 = Named(new QPushButton(QCoreApplication::translate("frmAdministrator", "OK"), Frame3), "Command7");
    Command7->setAccessibleName(
        QCoreApplication::translate("frmAdministrator", "OK, change the keyboard auto-lock password"));
    // Columns 0 and 1 hold the administrator captions and fields, column 2 is a gap, and columns 3
    // and 4 hold the keyboard lock side. Row 0 carries the two headings, each spanning two
    // columns.
    auto* changes = new QGridLayout(Frame3);
    changes->setHorizontalSpacing(10);
    changes->addWidget(Label5, 0, 0, 1, 2);
    changes->addWidget(Label9, 0, 3, 1, 2);
    struct Row {
        const char* leftName;
        const char* rightName;
        const char* text;
        QLineEdit* left;
        QLineEdit* right;
    };
    const Row rows[] = {
        {"Label6", "Label10", QT_TRANSLATE_NOOP("frmAdministrator", "Old Password:"), Text2, Text5},
        {"Label7", "Label11", QT_TRANSLATE_NOOP("frmAdministrator", "New Password:"), Text3, Text6},
        {"Label8", "Label12", QT_TRANSLATE_NOOP("frmAdministrator", "Confirm Password:"), Text4, Text7},
    };
    // Rows 1 to 3 hold old, new and confirm. After the loop r is 4, the row that the two OK
    // buttons take.
    int r = 1;
    for (const Row& row : rows) {
        changes->addWidget(Caption(Frame3, row.leftName, row.text, row.left), r, 0);
        changes->addWidget(row.left, r, 1);
        changes->addWidget(Caption(Frame3, row.rightName, row.text, row.right), r, 3);
        changes->addWidget(row.right, r, 4);
        ++r;
    }
    // The two fields of a row read the same caption: tell them apart for screen readers.
    for (QLineEdit* f : {Text2, Text3, Text4})
        f->setAccessibleName(QCoreApplication::translate("frmAdministrator", "Administrator ") + f->accessibleName());
    // These prefixes run after the row loop because Caption sets the accessible names inside it.
    // For example, Text2 ends up with "Administrator Old Password:" and Text5 with the keyboard
    // prefix plus the same caption.
    for (QLineEdit* f : {Text5, Text6, Text7})
        f->setAccessibleName(
            QCoreApplication::translate("frmAdministrator", "Keyboard auto-lock ") + f->accessibleName());
    changes->addWidget(Command6, r, 1);
    changes->addWidget(Command7, r, 4);
    // Column 2 stays empty and at least 16 pixels wide, separating the two password columns.
    changes->setColumnMinimumWidth(2, 16);

    auto* top = new QHBoxLayout;
    top->addWidget(Frame5);
    top->addWidget(Frame2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(Frame3);
    // SetFixedSize makes the window take its layout's size hint and keep it, so the user cannot
    // resize it.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // The switches and the change box wait for their verification.
    for (QRadioButton* o : Option1)
        o->setEnabled(false);
    // Option1 waits for Command4 and Option2 for Command5. The loop below also disables the change
    // box's captions, fields and buttons until the administrator password is accepted.
    for (QRadioButton* o : Option2)
        o->setEnabled(false);
    for (QWidget* w : Frame3->findChildren<QWidget*>())
        w->setEnabled(false);

    // Enter in a password field presses the OK of its own box and nothing else: no button
    // is the dialog's default (the first one would take Enter from every field).
    const std::pair<QList<QLineEdit*>, QPushButton*> enterPresses[] = {
        {{Text8}, Command4}, {{Text9}, Command5}, {{Text2, Text3, Text4}, Command6}, {{Text5, Text6, Text7}, Command7}};
    // Each field's returnPressed calls click() on its box's OK button. That emits clicked, which
    // reaches the handler connected below exactly as a mouse click would.
    for (const auto& [fields, ok] : enterPresses) {
        ok->setAutoDefault(false);
        for (QLineEdit* field : fields)
            connect(field, &QLineEdit::returnPressed, ok, &QPushButton::click);
    }

    connect(Command4, &QPushButton::clicked, this, &frmAdministrator::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmAdministrator::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmAdministrator::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmAdministrator::Command7_Click);
    // Each lambda captures k, so Option1_Click and Option2_Click receive 0 or 1 for the option
    // that was clicked.
    for (int k = 0; k < 2; ++k) {
        connect(Option1[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
        connect(Option2[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { Option2_Click(k); });
    }

    // Load: the switches show the store.
    const auto& common = services_.store.ParamTable[kSlotSing];
    // Any non-zero stored value checks option 1 (Enable, Admin), and zero checks option 0 (Unable,
    // Guest).
    Option1[common[addr::KeyboardAutoLock].value != 0 ? 1 : 0]->setChecked(true);
    Option2[common[addr::Rights].value != 0 ? 1 : 0]->setChecked(true);
    // From here on, writeSwitch acts on switch clicks; while loading_ was true it returned at
    // once.
    loading_ = false;
}

// The store's shared online flag gates every password exchange and every parameter write in this
// window.
bool frmAdministrator::online() const
{
    return IsSet(services_.store.state.online);
}

void frmAdministrator::warnAndFocus(const QString& text, QLineEdit* field)
{
    // A message box waits for the user in an event loop of its own, in which a close
    // that came earlier may delete this window.
    const QPointer<QLineEdit> alive(field);
    services_.notifier.warn(text);
    if (alive)
        alive->setFocus();
}

PasswordReply frmAdministrator::exchange(int kind, int operation, bool* closed)
{
    // The exchange waits in a nested event loop: the user may close the window meanwhile,
    // and a close deletes it. Nothing of the window is touched once it has gone.
    const QPointer<frmAdministrator> alive(this);
    LinkSession& link = services_.link;
    // This call blocks in a nested event loop until the processor answers or the send fails.
    const PasswordReply reply = link.PasswordCommand(kind, operation);
    *closed = !alive || alive->released_;
    return reply;
}

// The field is checked in order: empty, digits only, then exact length, stopping at the first
// failure. With digits 4, "12a4" gives the digits-only message, "123" the count message and "1234"
// passes. An empty emptyText makes a blank field take focus without any message.
bool frmAdministrator::checkDigits(QLineEdit* field, int digits, const QString& emptyText)
{
    const QString text = field->text();
    if (text.isEmpty()) {
        if (emptyText.isEmpty())
            field->setFocus();
        else
            warnAndFocus(emptyText, field);
        return false;
    }
    if (!IsDigitText(text)) {
        warnAndFocus(kDigitsOnly, field);
        return false;
    }
    if (text.size() != digits) {
        warnAndFocus(DigitCountText(digits), field);
        return false;
    }
    return true;
}

// Returns true only for an Accepted reply. A send failure or a closed window returns false without
// a message from this window, and a rejection warns and refocuses the field.
bool frmAdministrator::verify(QLineEdit* field, int digits, int kind)
{
    if (released_)
        return false;  // closing: nothing new goes to the processor after the release
    if (!online()) {
        services_.notifier.warn(kOnlineFirst);
        return false;
    }
    if (!checkDigits(field, digits, QString()))
        return false;
    // The typed digits go into the store's buffer from offset 0 before the verify command is sent.
    services_.store.DigitsToBuffer(field->text(), 0);
    bool closed = false;
    const PasswordReply reply = exchange(kind, PasswordVerify, &closed);
    if (closed)
        return false;  // closed while the processor answered: the closing released it anyway
    switch (reply) {
    case PasswordReply::SendFailed:
        return false;  // the link has said why
    case PasswordReply::Rejected:
        warnAndFocus(kWrongPassword, field);
        return false;
    case PasswordReply::Accepted:
        return true;
    }
    // This is reached only for a reply value outside the three handled cases.
    return false;
}

// An accepted keyboard lock password enables both auto-lock options. Nothing in this window
// disables them again while it stays open.
void frmAdministrator::Command4_Click()
{
    if (!verify(Text8, kLockDigits, PasswordKeyboard))
        return;
    for (QRadioButton* o : Option1)
        o->setEnabled(true);
}

// An accepted administrator password unlocks the rights switch and every widget of the change box,
// including the keyboard lock column.
void frmAdministrator::Command5_Click()
{
    if (!verify(Text9, kAdminDigits, PasswordAdmin))
        return;
    for (QRadioButton* o : Option2)
        o->setEnabled(true);
    for (QWidget* w : Frame3->findChildren<QWidget*>())
        w->setEnabled(true);
}

// Applies the same release and online checks as verify, then validates old, new and confirm in
// that order, stopping at the first field that fails.
void frmAdministrator::change(const std::array<QLineEdit*, 3>& fields, int digits, int kind,
                              const QString& changedText)
{
    if (released_)
        return;
    if (!online()) {
        services_.notifier.warn(kOnlineFirst);
        return;
    }
    const auto [oldField, newField, confirmField] = fields;
    if (!checkDigits(oldField, digits, QCoreApplication::translate("Messages", "Please enter old password."))
        || !checkDigits(newField, digits, QCoreApplication::translate("Messages", "Please enter your new password."))
        || !checkDigits(
            confirmField, digits, QCoreApplication::translate("Messages", "Please confirm your new password!")))
        return;
    // On a mismatch, focus goes to the new password field, not the confirm field.
    if (confirmField->text() != newField->text()) {
        warnAndFocus(QCoreApplication::translate(
                         "Messages", "Sorry! The password you confirmed is different to your new password!"),
            newField);
        return;
    }
    // The old digits fill the buffer from offset 0 and the new digits follow at offset digits. For
    // example, 1234 goes at 0 and 5678 at 4 for the keyboard lock; for the administrator the new
    // password starts at 6.
    services_.store.DigitsToBuffer(oldField->text(), 0);
    services_.store.DigitsToBuffer(newField->text(), digits);
    // Only the answer is told once the processor has it: the window may have closed meanwhile.
    Notifier& notifier = services_.notifier;
    bool closed = false;
    // SendFailed shows nothing here. Rejected shows kChangeFailed and Accepted shows changedText,
    // each once.
    switch (exchange(kind, PasswordChange, &closed)) {
    case PasswordReply::SendFailed:
        return;
    case PasswordReply::Rejected:
        notifier.warn(kChangeFailed);
        return;
    case PasswordReply::Accepted:
        notifier.warn(changedText);
        return;
    }
}

// The administrator's old, new and confirm fields take six digits each.
void frmAdministrator::Command6_Click()
{
    change({Text2, Text3, Text4}, kAdminDigits, PasswordAdmin,
           QCoreApplication::translate("Messages", "密码修改成功！"));
}

// The keyboard lock's old, new and confirm fields take four digits each.
void frmAdministrator::Command7_Click()
{
    change({Text5, Text6, Text7}, kLockDigits, PasswordKeyboard,
           QCoreApplication::translate("Messages", "Password is changed."));
}

// Puts value into slot 0 at address and sends that address only when online; offline, only the
// store changes.
void frmAdministrator::writeSwitch(int address, int value)
{
    if (loading_)
        return;
    services_.store.ParamTable[kSlotSing][address].value = value;
    if (online())
        services_.link.WriteParam(address);
}

// index is the option clicked, written as the auto-lock value: 0 for Unable, 1 for Enable.
void frmAdministrator::Option1_Click(int index)
{
    writeSwitch(addr::KeyboardAutoLock, index);
}

// index is the option clicked, written as the rights value: 0 for Guest, 1 for Admin.
void frmAdministrator::Option2_Click(int index)
{
    writeSwitch(addr::Rights, index);
}

// A true return lets the close proceed. A release in progress returns false, and an earlier
// release returns true. A first call while offline only marks the window released. A first call
// while online sends the keyboard lock release and, unless that send failed, the administrator
// release, then returns false if the window was deleted meanwhile.
bool frmAdministrator::releaseVerifications()
{
    if (releasing_)
        return false;  // a close already waits for the processor: this one is ignored
    if (released_)
        return true;
    // released_ is set before any sending, so verify and change refuse new commands while the
    // release exchanges wait.
    released_ = true;
    if (!online())
        return true;
    // A second close that arrives inside the nested loop sees releasing_ and is ignored, instead
    // of sending the releases again.
    releasing_ = true;
    const QPointer<frmAdministrator> alive(this);
    LinkSession& link = services_.link;
    if (link.PasswordCommand(PasswordKeyboard, PasswordRelease) != PasswordReply::SendFailed)
        link.PasswordCommand(PasswordAdmin, PasswordRelease);
    // If the window was deleted during the exchanges, none of its members may be touched,
    // releasing_ included.
    if (!alive)
        return false;
    releasing_ = false;
    return true;
}

// Ignoring the close keeps the window open while the release exchanges are still pending.
void frmAdministrator::closeEvent(QCloseEvent* e)
{
    if (!releaseVerifications()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// accept, reject and Escape finish the dialog through done rather than closeEvent. When both paths
// run for one close, released_ makes the second call return true at once.
void frmAdministrator::done(int result)
{
    if (!releaseVerifications())
        return;
    QDialog::done(result);
}

} // namespace vt
