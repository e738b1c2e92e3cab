#include "common/ProgramFolders.h"

#include <QDir>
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
        QCOMPARE(ProgramDataFolder(program.path()), program.path());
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

    void presetFolderIsTarvoInside()
    {
        QCOMPARE(PresetFolder(QStringLiteral("/data")), QStringLiteral("/data/Tarvo"));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_program_folders.moc"
