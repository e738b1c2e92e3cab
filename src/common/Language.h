#pragma once
// The language the editor speaks: English or Simplified Chinese. The user's choice ("en",
// "zh_CN" or "system") is kept in the settings file of the data folder; "system" follows the
// locale (every Chinese locale reads Chinese, every other English). The catalogues are read
// when the program starts, so a new choice takes effect at the next start.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace vt {

inline const QString kLanguageEnglish = QStringLiteral("en");
inline const QString kLanguageChinese = QStringLiteral("zh_CN");
inline const QString kLanguageSystem = QStringLiteral("system");

// "en" and "zh_CN": the languages the editor has catalogues for.
QStringList EditorLanguages();

// "en" or "zh_CN": a language as it is; "system" (or anything unknown) as locale says.
QString ResolveLanguage(const QString& choice, const QLocale& locale = QLocale::system());

// The settings file in dataFolder ("Settings.ini": one "key=value" a line).
QString SettingsFilePath(const QString& dataFolder);

// The choice kept in dataFolder's settings: "en", "zh_CN" or "system" (also when there is no
// folder, no file, or the file holds no valid choice).
QString StoredLanguageChoice(const QString& dataFolder);

// Keeps choice ("en", "zh_CN" or "system") in dataFolder's settings, keeping the file's other
// lines. False, with the reason in *why, when it cannot be written.
bool StoreLanguageChoice(const QString& dataFolder, const QString& choice, QString* why = nullptr);

// The value of "--lang X" or "--lang=X" among a program's arguments; empty when absent.
// Read before the options are parsed, so that the help text is in the chosen language too.
QString LanguageArgument(const QStringList& arguments);

// Installs the editor's catalogue for language ("en" or "zh_CN") and Qt's own texts (the
// standard buttons, dialogs and accessible action names) in that language. False when the
// editor's catalogue is missing. The translators belong to app; installed, when given, receives
// them (deleting one takes it back out).
bool InstallTranslations(QCoreApplication& app, const QString& language, QList<QTranslator*>* installed = nullptr);

} // namespace vt
