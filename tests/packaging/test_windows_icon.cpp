// The program's Windows icon (veltrane-skingen --ico): every size Windows shows, each the
// same picture as the icon theme's PNG of that size, in the layout Windows reads.
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestWindowsIcon : public QObject {
    Q_OBJECT

private slots:
    void holdsEverySizeAsDrawn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ico = dir.filePath(QStringLiteral("veltrane.ico"));
        const QString themes = dir.filePath(QStringLiteral("icons"));
        // Two generator runs: the icon, then the theme PNGs it must match. Each must end within 60
        // seconds with exit code 0.
        for (const QStringList& args : {QStringList{QStringLiteral("--ico"), ico},
                                        QStringList{QStringLiteral("--icons"), themes}}) {
            QProcess skingen;
            skingen.start(QStringLiteral(SKINGEN_PATH), args);
            QVERIFY(skingen.waitForFinished(60000));
            QCOMPARE(skingen.exitCode(), 0);
        }

        QImageReader reader(ico, "ico");
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        // Entries are expected smallest first, so the count check fails on a missing or extra size
        // before any pixels are compared.
        const QList<int> sizes{16, 24, 32, 48, 64, 256};
        QCOMPARE(reader.imageCount(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            // Converting both images to ARGB32 makes QImage equality compare pixel values rather
            // than storage formats.
            const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32);
            const int n = sizes[i];
            QCOMPARE(entry.size(), QSize(n, n));
            const QImage drawn(QStringLiteral("%1/%2x%2/apps/veltrane.png").arg(themes).arg(n));
            QVERIFY(!drawn.isNull());
            // Rows bottom-up, colour order and alpha: any slip changes some pixel.
            QCOMPARE(entry, drawn.convertToFormat(QImage::Format_ARGB32));
        }
    }

    void refusesImagesWindowsCannotShow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess skingen;
        // The temporary directory holds no "none" folder, so the write must fail: exit code 1 and
        // "cannot write" on standard error.
        skingen.start(QStringLiteral(SKINGEN_PATH), {QStringLiteral("--ico"), dir.filePath(QStringLiteral("none/x.ico"))});
        QVERIFY(skingen.waitForFinished(60000));
        QCOMPARE(skingen.exitCode(), 1);
        QVERIFY(skingen.readAllStandardError().contains("cannot write"));
    }
};

QTEST_MAIN(TestWindowsIcon)
#include "test_windows_icon.moc"
