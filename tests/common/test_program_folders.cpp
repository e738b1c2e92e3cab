#include "common/ProgramFolders.h"
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vt;

class TestProgramFolders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void writableProgramFolderIsUsed()
    {
        QTemporaryDir program;
        // Run as root, a program never writes beside itself (see the table below).
        const QString expected = platform::RunningPrivileged()
            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : program.path();
        QCOMPARE(ProgramDataFolder(program.path()), expected);
        // The write probe leaves nothing behind.
        QVERIFY(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    void unusableProgramFolderFallsBackToPerUserFolder()
    {
        QTemporaryDir parent;
        const QString missing = parent.filePath(QStringLiteral("not-there"));
        const QString folder = ProgramDataFolder(missing);
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(QDir(folder).exists());
        QVERIFY(!QDir(missing).exists());
    }

    // The program folder is used only by a program without an administrator's rights, in a
    // folder of the user's that nobody else may write into and that is not an installed
    // program's "bin" folder; otherwise files go to the per-user folder and nothing is
    // created beside the program.
    void programFolderOnlyWhenItIsTheUsersAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("usable");  // for a program without an administrator's rights
        QTest::newRow("private") << "private" << true;
        QTest::newRow("writable by everybody") << "everybody" << false;
        QTest::newRow("writable by the group") << "group" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
        QTest::newRow("an installed program's bin folder") << "bin" << false;
        QTest::newRow("another user's") << "other user" << false;
    }
    void programFolderOnlyWhenItIsTheUsersAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, usable);
        QTemporaryDir parent;
        const QString real = parent.filePath(kind == QLatin1String("bin") ? QStringLiteral("bin") : QStringLiteral("app"));
        QVERIFY(QDir().mkpath(real));
        const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const auto others = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(real, owner | others));
        QString folder = real;
        if (kind == QLatin1String("everybody"))
            QVERIFY(QFile::setPermissions(real, owner | others | QFile::WriteGroup | QFile::WriteOther));
        if (kind == QLatin1String("group"))
            QVERIFY(QFile::setPermissions(real, owner | others | QFile::WriteGroup));
        if (kind == QLatin1String("link")) {
            folder = parent.filePath(QStringLiteral("linked"));
            if (!QFile::link(real, folder))
                QSKIP("no links here");
        }
        if (kind == QLatin1String("other user")) {
            if (!platform::RunningPrivileged() || QProcess::execute(QStringLiteral("chown"), {QStringLiteral("nobody"), real}) != 0)
                QSKIP("only an administrator can give a folder to another user");
        }
        const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const bool used = usable && !platform::RunningPrivileged();
        QCOMPARE(ProgramDataFolder(folder), used ? folder : perUser);
        if (!used)
            QVERIFY(QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    void presetFolderIsTarvoInside()
    {
        QCOMPARE(PresetFolder(QStringLiteral("/data")), QStringLiteral("/data/Tarvo"));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_program_folders.moc"
