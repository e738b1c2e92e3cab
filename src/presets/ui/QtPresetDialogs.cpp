#include "presets/ui/QtPresetDialogs.h"

#include <QFileDialog>

namespace vt {
namespace {

QString Filter(const QString& extension)
{
    return QStringLiteral("KTV files (*%1)").arg(extension);
}

} // namespace

QString QtPresetDialogs::BrowsePresetFile(const QString& extension)
{
    return QFileDialog::getOpenFileName(parent_, QStringLiteral("Browse Preset file"), folder_, Filter(extension));
}

QString QtPresetDialogs::AskPresetFileName(const QString& extension)
{
    // The dialog asks before overwriting an existing file.
    return QFileDialog::getSaveFileName(parent_, QStringLiteral("Save Preset file"), folder_, Filter(extension));
}

} // namespace vt
