// Folders named by the environment are absolute before anything checks or uses them: a
// relative name is taken from the working folder (or, where the base directory rules
// say so, ignored), never handed on to be resolved again somewhere else.

#include "common/ProgramFolders.h"
#include "link/DeviceLock.h"
#include "link/VirtualHidProtocol.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace vt;

class TestOutsideFolders : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString before;

private slots:
    // Each case runs in a working folder of its own, with only its variable set.
    void init()
    {
        before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        for (const char* name : {"VELTRANE_VHID_DIR", "VELTRANE_LOCK_DIR", "XDG_RUNTIME_DIR", "XDG_DATA_HOME"})
            qunsetenv(name);
    }
    void cleanup() { QDir::setCurrent(before); }

    void foldersFromTheEnvironmentAreAbsolute_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::function<QString()>>("folder");
        QTest::addColumn<QString>("below");  // the folder below the working folder; empty: not below it
        const std::function<QString()> deviceFolder = [] { return vhid::DefaultSocketDir(); };
        const std::function<QString()> lockFolder = [] { return DeviceLock::Folder(); };
        QTest::newRow("virtual device folder") << QByteArray("VELTRANE_VHID_DIR") << "relvh" << deviceFolder << "relvh";
        QTest::newRow("virtual device folder, climbing")
            << QByteArray("VELTRANE_VHID_DIR") << "a/../relvh/" << deviceFolder << "relvh";
        QTest::newRow("lock folder") << QByteArray("VELTRANE_LOCK_DIR") << "locks" << lockFolder << "locks";
        // A relative runtime folder is no runtime folder at all.
        QTest::newRow("runtime folder") << QByteArray("XDG_RUNTIME_DIR") << "run" << deviceFolder << "";
        QTest::newRow("runtime folder, locks") << QByteArray("XDG_RUNTIME_DIR") << "run" << lockFolder << "";
    }
    void foldersFromTheEnvironmentAreAbsolute()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, value);
        QFETCH(std::function<QString()>, folder);
        QFETCH(QString, below);
        qputenv(variable.constData(), value.toLocal8Bit());
        const QString got = folder();
        QVERIFY2(QDir::isAbsolutePath(got), qPrintable(got));
        const QString cwd = QDir::currentPath();
        if (below.isEmpty())
            QVERIFY2(!got.startsWith(cwd + QLatin1Char('/')), qPrintable(got));
        else
            QCOMPARE(got, cwd + QLatin1Char('/') + below);
    }

    // The per-user data folder (the communication log, the preset folder) comes from the
    // environment too.
    void theDataFolderIsAbsolute()
    {
        qputenv("XDG_DATA_HOME", "data");
        const QString got = ProgramDataFolder(QString());
        QVERIFY2(QDir::isAbsolutePath(got), qPrintable(got));
    }
};

QTEST_GUILESS_MAIN(TestOutsideFolders)
#include "test_outside_folders.moc"
