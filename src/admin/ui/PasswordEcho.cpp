#include "admin/ui/PasswordEcho.h"

#include <QLineEdit>

namespace vt {

void ShowStars(QLineEdit* field)
{
    field->setEchoMode(QLineEdit::Password);
    // 42 is "*"; the mask delay 0 keeps a typed digit from showing even briefly.
    field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; "
                                        "lineedit-password-mask-delay: 0; }"));
}

} // namespace vt
