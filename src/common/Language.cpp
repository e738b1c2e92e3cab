/*
 * Keeps the editor's language choice as a "Language=" line in the data folder's Settings.ini,
 * reads it back, finds it among the program's arguments and loads the matching translation
 * catalogues. Reading and writing both go through RefusedOutputTarget, so a link or a non-regular
 * file is neither read nor replaced. Writing rebuilds the file from its other lines and swaps it
 * in through QSaveFile. ResolveLanguage turns a choice such as "system" into one of the two
 * catalogue names that InstallTranslations loads.
 */
#include "common/Language.h"

#include "common/OutputTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTranslator>

namespace vt {
namespace {

const QString kLanguageKey = QStringLiteral("Language");
// A settings file is a few lines; anything larger is not ours and is not read.
constexpr qint64 kSettingsFileCap = 64 * 1024;

// Exact, case-sensitive match: only "en", "zh_CN" and "system" are accepted.
bool IsChoice(const QString& value)
{
    return EditorLanguages().contains(value) || value == kLanguageSystem;
}

// The settings file's lines; empty when there is none or it is not a plain file of sane size.
QStringList SettingsLines(const QString& path)
{
    QFile file(path);
    if (!RefusedOutputTarget(path).isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // One byte more than the cap is read, so a file that is too large is detected without reading
    // all of it; a file of exactly 64 KiB is still accepted.
    const QByteArray bytes = file.read(kSettingsFileCap + 1);
    if (bytes.size() > kSettingsFileCap)
        return {};
    // With "\r\n" endings a '\r' stays on each line; the callers' trimmed() removes it from keys
    // and values.
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

QStringList EditorLanguages()
{
    return {kLanguageEnglish, kLanguageChinese};
}

QString ResolveLanguage(const QString& choice, const QLocale& locale)
{
    if (EditorLanguages().contains(choice))
        return choice;
    // "system", or an unknown value such as "fr", gives zh_CN for a Chinese locale of any country
    // and en for every other locale.
    return locale.language() == QLocale::Chinese ? kLanguageChinese : kLanguageEnglish;
}

QString SettingsFilePath(const QString& dataFolder)
{
    return dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("Settings.ini"));
}

QString StoredLanguageChoice(const QString& dataFolder)
{
    const QString path = SettingsFilePath(dataFolder);
    if (path.isEmpty())
        return kLanguageSystem;
    for (const QString& line : SettingsLines(path)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines that begin with '='. The first Language line decides: an invalid
        // value there gives "system" without looking at later lines.
        if (equals > 0 && line.left(equals).trimmed() == kLanguageKey) {
            const QString value = line.mid(equals + 1).trimmed();
            return IsChoice(value) ? value : kLanguageSystem;
        }
    }
    return kLanguageSystem;
}

bool StoreLanguageChoice(const QString& dataFolder, const QString& choice, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!IsChoice(choice))
        return refuse(QStringLiteral("\"%1\" is no language of the editor").arg(choice));
    const QString path = SettingsFilePath(dataFolder);
    if (path.isEmpty())
        return refuse(QStringLiteral("there is no data folder"));
    if (const QString refused = RefusedOutputTarget(path); !refused.isEmpty())
        return refuse(refused);
    QStringList lines;
    for (const QString& line : SettingsLines(path))
        if (line.left(line.indexOf(QLatin1Char('='))).trimmed() != kLanguageKey)
            lines << line;
    // Every old Language line has been removed, so the file ends with exactly one, the new choice.
    lines << kLanguageKey + QLatin1Char('=') + choice;
    QSaveFile file(path);
    // QSaveFile writes beside the file and renames on commit, so a failed write leaves the old
    // settings as they were.
    if (!file.open(QIODevice::WriteOnly) || file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0
        || !file.commit())
        return refuse(file.errorString());
    return true;
}

QString LanguageArgument(const QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    // Index 0 is the program itself; "--" ends the options, and "--lang" given last yields an
    // empty value.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a == option || a == QStringLiteral("-lang"))
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (a.startsWith(option + QLatin1Char('=')))
            return a.mid(option.size() + 1);
    }
    return {};
}

bool InstallTranslations(QCoreApplication& app, const QString& language, QList<QTranslator*>* installed)
{
    bool found = false;
    for (const char* catalogue : {"veltrane", "qtbase"}) {
        // Owned by the application, which outlives every window that asks it for a text.
        auto* translator = new QTranslator(&app);
        const bool loaded = translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(QLatin1String(catalogue), language));
        if (!loaded || !QCoreApplication::installTranslator(translator)) {
            delete translator;  // English has no catalogue of Qt's own: its texts are English
            continue;
        }
        // Only the editor's own catalogue decides the result, so a missing "qtbase" catalogue (as
        // for English) is not a failure.
        found = found || qstrcmp(catalogue, "veltrane") == 0;
        if (installed)
            installed->append(translator);
    }
    return found;
}

} // namespace vt
