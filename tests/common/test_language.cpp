// The editor's language: the system's locale, the choice kept in the settings file and the
// command line's --lang, and the catalogues that make the windows speak it.

#include "common/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vt;

namespace {

// An unreadable file yields a marker rather than empty bytes, so a comparison with expected
// contents fails visibly.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Success only when the file opened and every byte was written.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Each row is the stored choice, the system locale and the language the editor must end up
    // with.
    void languageFollowsTheChoiceOrTheLocale_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("English chosen on a Chinese system") << "en" << "zh_CN" << "en";
        QTest::newRow("Chinese chosen on an English system") << "zh_CN" << "en_US" << "zh_CN";
        QTest::newRow("system: mainland China") << "system" << "zh_CN" << "zh_CN";
        // Every Chinese locale, Taiwan and Hong Kong included, resolves to the one Chinese
        // catalogue, zh_CN; the other locales here fall back to English.
        QTest::newRow("system: Taiwan") << "system" << "zh_TW" << "zh_CN";
        QTest::newRow("system: Hong Kong") << "system" << "zh_HK" << "zh_CN";
        QTest::newRow("system: Singapore, Chinese") << "system" << "zh_SG" << "zh_CN";
        QTest::newRow("system: German") << "system" << "de_DE" << "en";
        QTest::newRow("system: Japanese") << "system" << "ja_JP" << "en";
        QTest::newRow("system: C") << "system" << "C" << "en";
        // A choice the editor has no catalogue for is treated like "system" and follows the
        // locale.
        QTest::newRow("unknown choice follows the system") << "fr" << "zh_CN" << "zh_CN";
    }
    void languageFollowsTheChoiceOrTheLocale()
    {
        QFETCH(QString, choice);
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(ResolveLanguage(choice, QLocale(locale)), language);
    }

    void langArgumentIsFoundInEitherForm_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("value");
        QTest::newRow("separate") << QStringList{"veltrane", "--lang", "zh_CN"} << "zh_CN";
        // The joined form is found after other options and their values.
        QTest::newRow("joined") << QStringList{"veltrane", "--screenshot", "a.png", "--lang=en"} << "en";
        QTest::newRow("absent") << QStringList{"veltrane", "--screenshot", "a.png"} << "";
        // "--lang" as the last word, with nothing after it, gives no value.
        QTest::newRow("without its value") << QStringList{"veltrane", "--lang"} << "";
        // Words after "--" are arguments, not options.
        QTest::newRow("after --") << QStringList{"veltrane", "--", "--lang", "en"} << "";
        // The first word is skipped as the program's name even when it looks like the option.
        QTest::newRow("the program's own name is no option") << QStringList{"--lang=en"} << "";
    }
    void langArgumentIsFoundInEitherForm()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, value);
        QCOMPARE(LanguageArgument(arguments), value);
    }

    // The choice survives a restart and leaves the settings file's other lines as they were.
    void choiceIsKeptBesideOtherSettings()
    {
        QTemporaryDir data;
        QCOMPARE(StoredLanguageChoice(data.path()), kLanguageSystem);  // no file yet
        const QString file = SettingsFilePath(data.path());
        // A file holding another key before the language line, to see that storing leaves it
        // alone.
        QVERIFY(Write(file, "Other=1\nLanguage=en\n"));
        QCOMPARE(StoredLanguageChoice(data.path()), kLanguageEnglish);
        QString why;
        QVERIFY2(StoreLanguageChoice(data.path(), kLanguageChinese, &why), qPrintable(why));
        QCOMPARE(StoredLanguageChoice(data.path()), kLanguageChinese);
        // Only the language line's value changes; the other line and the order of both stay as
        // they were.
        QCOMPARE(Read(file), QByteArray("Other=1\nLanguage=zh_CN\n"));
        QVERIFY(StoreLanguageChoice(data.path(), kLanguageSystem, &why));
        QCOMPARE(StoredLanguageChoice(data.path()), kLanguageSystem);
    }

    // What the file cannot give is no choice: the system's language then.
    void unusableSettingsReadAsSystem_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no language line") << QByteArray("Other=1\n");
        QTest::newRow("a language the editor has not") << QByteArray("Language=fr\n");
        // A valid language line followed by 70 KiB of filler: the oversized file is not used at
        // all, so even its "Language=en" is ignored.
        QTest::newRow("oversized") << QByteArray("Language=en\n") + QByteArray(70 * 1024, 'x');
    }
    void unusableSettingsReadAsSystem()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir data;
        QVERIFY(Write(SettingsFilePath(data.path()), content));
        QCOMPARE(StoredLanguageChoice(data.path()), kLanguageSystem);
    }

    // Written only as a plain file of its own: never through a link somebody planted, and a
    // refusal is reported, not passed off as kept.
    void settingsAreNeverWrittenThroughALink()
    {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut here, not a second name for the file");
#endif
        QTemporaryDir data;
        const QString elsewhere = QDir(data.path()).filePath(QStringLiteral("elsewhere"));
        QVERIFY(Write(elsewhere, "Language=en\n"));
        // The settings path is made a link to a file outside it, which StoreLanguageChoice must
        // refuse to write through.
        QVERIFY(QFile::link(elsewhere, SettingsFilePath(data.path())));
        QString why;
        QVERIFY(!StoreLanguageChoice(data.path(), kLanguageChinese, &why));
        QVERIFY(!why.isEmpty());
        // The link's target keeps its old contents after the refusal.
        QCOMPARE(Read(elsewhere), QByteArray("Language=en\n"));
        QVERIFY(!StoreLanguageChoice(QString(), kLanguageChinese, &why));  // no data folder
        // A language the editor has no catalogue for cannot be stored either.
        QVERIFY(!StoreLanguageChoice(data.path(), QStringLiteral("fr"), &why));
    }
};

// Only files and settings are tested, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
