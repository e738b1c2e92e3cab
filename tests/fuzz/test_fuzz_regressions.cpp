// Every stored input of every fuzz target (its seed corpus and every input a fuzzer
// ever failed on, fuzz/regressions/<target>/) runs through the target in the normal
// suite: a fault once found stays found. A target aborts on a fault, which fails this
// suite; under the sanitizer build its memory errors and undefined behaviour do too.

#include "targets/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vt::fuzz;

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private slots:
    void storedInputs_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        const QDir root(QStringLiteral(VELTRANE_FUZZ_DIR));
        for (int t = 0; t < int(AllTargets().size()); ++t) {
            const QString name = QString::fromLatin1(AllTargets()[t].name);
            int inputs = 0;
            for (const char* folder : {"corpus", "regressions"}) {
                const QDir dir(root.filePath(QStringLiteral("%1/%2").arg(QLatin1String(folder), name)));
                for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
                    const QString row = QStringLiteral("%1/%2/%3").arg(name, QLatin1String(folder), f.fileName());
                    QTest::newRow(qPrintable(row)) << t << f.filePath();
                    ++inputs;
                }
            }
            // A target without seeds would be fuzzed from nothing and tested by nothing here.
            if (inputs == 0)
                qFatal("fuzz target %s has no stored inputs", AllTargets()[t].name);
        }
    }
    void storedInputs()
    {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        AllTargets()[target].run(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
};

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "test_fuzz_regressions.moc"
