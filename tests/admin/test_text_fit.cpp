// Every text fits, in each language: each translated text is measured with the font it is
// drawn in against the box it is drawn in, on the main window's pages and strips, the
// advanced effect, recording and device settings windows (their layouts' labels) and every
// window of standard widgets (labels, buttons, options, group titles). Names each text that
// does not fit, with the room it needs and the room it has.

#include "EveryWindow.h"
#include "common/Language.h"
#include "common/LayoutText.h"
#include "editor/PageBackground.h"
#include "editor/WindowLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTextDocument>

using namespace vt;
using namespace vt::test;

namespace {

QString Plain(QString text)
{
    return text.remove(QLatin1Char('&'));  // a mnemonic's marker is not drawn
}

int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The standard widgets of a window whose text is wider than their room.
QStringList WidgetMisfits(QWidget* window)
{
    QStringList misfits;
    const auto report = [&](QWidget* w, const QString& text, int need, int have) {
        if (need > have)
            misfits << QStringLiteral("%1 / %2: \"%3\" needs %4 px, has %5 px")
                           .arg(window->windowTitle(), w->objectName(), text)
                           .arg(need)
                           .arg(have);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        QStyle* style = w->style();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || Qt::mightBeRichText(text))
                continue;
            if (label->wordWrap())
                report(w, text, label->heightForWidth(label->width()), label->height());
            else
                report(w, text, TextWidth(label->fontMetrics(), Plain(text)) + 2 * label->margin(),
                       label->contentsRect().width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!box->title().isEmpty())
                report(w, box->title(), TextWidth(box->fontMetrics(), Plain(box->title())) + 16, box->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = Plain(button->text());
            if (text.isEmpty())
                continue;
            int chrome = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 2
                              + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
            if (qobject_cast<QCheckBox*>(w))
                chrome = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            else if (qobject_cast<QRadioButton*>(w))
                chrome = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                    + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            report(w, text, TextWidth(button->fontMetrics(), text) + chrome, button->width());
        }
    }
    return misfits;
}

// The labels a layout draws: each inside its container, inside its box when aligned in one,
// and clear of every other label.
QStringList LabelMisfits(const WindowLayout& layout)
{
    QStringList misfits;
    for (const ContainerLayout& k : layout.containers) {
        const QRect area(QPoint(0, 0), k.size);
        QList<QPair<QRect, QString>> drawn;
        for (const LayoutLabel& label : k.labels) {
            const QString text = LayoutText(label.text);
            const QRect at = LabelRect(label);
            // The glyphs themselves: rows of labels are closer than a line's full height.
            const QFontMetrics metrics(LabelFont(label.style));
            const QRect ink = metrics.tightBoundingRect(text).translated(at.left(), at.top() + metrics.ascent());
            const QString where = QStringLiteral("%1 / %2: \"%3\"").arg(layout.window, k.name, text);
            if (label.width > 0 && at.width() > label.width)
                misfits << QStringLiteral("%1 needs %2 px, its box has %3 px")
                               .arg(where)
                               .arg(at.width())
                               .arg(label.width);
            if (!area.contains(at))
                misfits << QStringLiteral("%1 runs out of the %2 x %3 area")
                               .arg(where)
                               .arg(k.size.width())
                               .arg(k.size.height());
            for (const auto& [other, otherText] : std::as_const(drawn))
                if (other.intersects(ink))
                    misfits << QStringLiteral("%1 overlaps \"%2\"").arg(where, otherText);
            drawn.append({ink, text});
        }
    }
    return misfits;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    Speaker speaker_;

    static void languages()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : EditorLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void layoutLabelsFit_data() { languages(); }
    void layoutLabelsFit()
    {
        QFETCH(QString, language);
        QVERIFY(speaker_.speak(language));
        QStringList misfits;
        for (const char* window : {"frmEQ", "frmEffect", "frmRec", "frmDeviceSetting"}) {
            WindowLayout layout;
            QString error;
            QVERIFY2(ReadWindowLayout(WindowLayoutFolder(QLatin1String(window)), &layout, &error), qPrintable(error));
            misfits << LabelMisfits(layout);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    void windowTextsFit_data() { languages(); }
    void windowTextsFit()
    {
        QFETCH(QString, language);
        QVERIFY(speaker_.speak(language));
        EveryWindow every;
        const QList<QWidget*> windows = every.Open();
        QVERIFY(!windows.isEmpty());
        QStringList misfits;
        for (QWidget* w : windows)
            misfits << WidgetMisfits(w);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
