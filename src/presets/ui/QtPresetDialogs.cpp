#include "presets/ui/QtPresetDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace vt {
namespace {

QString Filter(const QString& extension)
{
    return QCoreApplication::translate("QtPresetDialogs", "KTV files (*%1)").arg(extension);
}

} // namespace

QString QtPresetDialogs::BrowsePresetFile(const QString& extension)
{
    return QFileDialog::getOpenFileName(
        parent_, QCoreApplication::translate("QtPresetDialogs", "Browse Preset file"), folder_, Filter(extension));
}

QString QtPresetDialogs::AskPresetFileName(const QString& extension)
{
    // The dialog asks before overwriting an existing file; it knows the extension, so a
    // name typed without it is asked about as the file it will be ("venue" as "venue.VT").
    QFileDialog dialog(
        parent_, QCoreApplication::translate("QtPresetDialogs", "Save Preset file"), folder_, Filter(extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace vt
