// C_ProgressBar: the frame, the red-to-blue gradient across the whole width, the
// message's place, and Value not changing the picture.

#include "ControlTestKit.h"

#include "controls/C_ProgressBar.h"

#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// Leftmost column in rows 3 .. h-2 with the message's green (the gradient has none).
int FirstTextColumn(const QImage& img)
{
    for (int x = 0; x < img.width(); ++x)
        for (int y = 3; y < img.height() - 1; ++y)
            if (qGreen(img.pixel(x, y)) > 100 && x > 0 && x < img.width() - 1)
                return x;
    return -1;
}

} // namespace

class TestProgressBar : public QObject {
    Q_OBJECT

private slots:
    void frameAndGradient()
    {
        C_ProgressBar bar;
        bar.resize(673, 25);
        const QImage img = Render(&bar);
        const QRgb yellow = qRgb(255, 255, 0);
        for (int x : {0, 336, 672}) {
            QCOMPARE(img.pixel(x, 0), yellow);
            QCOMPARE(img.pixel(x, 24), yellow);
        }
        for (int y : {0, 12, 23}) {
            QCOMPARE(img.pixel(0, y), yellow);
            QCOMPARE(img.pixel(672, y), yellow);
        }
        // Rows 1 .. 23 of columns 1 .. 671, pure red at the left to pure blue at the right.
        QCOMPARE(img.pixel(1, 22), qRgb(255, 0, 0));
        QCOMPARE(img.pixel(671, 22), qRgb(0, 0, 255));
        QCOMPARE(img.pixel(336, 1), qRgb(128, 0, 128));  // i = 335 of n = 670: 127.5 rounds to even
        QCOMPARE(img.pixel(1, 23), qRgb(255, 0, 0));
    }

    void messageIsCentredOnSixHundredPixels()
    {
        C_ProgressBar bar;
        bar.resize(673, 25);
        const int first = FirstTextColumn(Render(&bar));
        QVERIFY2(first >= 36 && first <= 40, qPrintable(QString::number(first)));
        QCOMPARE(C_ProgressBar::message(), QStringLiteral("Data synchronization under process. Please wait..."));
    }

    void narrowBannerCutsTheMessage()
    {
        C_ProgressBar bar;
        bar.resize(400, 25);
        const int first = FirstTextColumn(Render(&bar));
        QVERIFY(first >= 1 && first <= 8);
    }

    void valueIsClampedAndChangesNothing()
    {
        C_ProgressBar bar;
        bar.resize(673, 25);
        const QImage before = Render(&bar);
        bar.setValue(500);
        QCOMPARE(bar.Value(), 100);
        bar.setMaxValue(20);
        bar.setValue(30);
        QCOMPARE(bar.Value(), 20);
        QCOMPARE(Render(&bar), before);
    }
};

QTEST_MAIN(TestProgressBar)
#include "test_progressbar.moc"
