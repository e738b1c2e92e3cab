// Every window speaks one language: with the English catalogue no window shows or names
// anything in Chinese, with the Chinese one nothing in English but the words a sound
// technician reads as they are (EQ, Hz, dB, FBX, OFF, input names, filter names, the
// program's name). Covers what is on screen and what a screen reader is told: captions,
// labels, buttons, group titles, list entries, menus, tips, accessible names and descriptions.

#include "EveryWindow.h"
#include "admin/OnlineAccessChecks.h"
#include "common/Language.h"
#include "editor/MessageBoxNotifier.h"
#include "link/LinkSession.h"
#include "presets/StoredModeFlows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// What a window shows and names, each text with where it was found.
QList<QPair<QString, QString>> TextsOf(QWidget* window)
{
    QList<QPair<QString, QString>> texts;
    const auto add = [&](QObject* o, const QString& what, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.append({QStringLiteral("%1 %2 (%3)").arg(window->objectName(), o->objectName(), what), text});
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        add(w, QStringLiteral("caption"), w->isWindow() ? w->windowTitle() : QString());
        add(w, QStringLiteral("accessible name"), w->accessibleName());
        add(w, QStringLiteral("accessible description"), w->accessibleDescription());
        add(w, QStringLiteral("tip"), w->toolTip());
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w)) {
            add(w, QStringLiteral("read name"), iface->text(QAccessible::Name));
            add(w, QStringLiteral("read description"), iface->text(QAccessible::Description));
            if (QAccessibleActionInterface* actions = iface->actionInterface())
                for (const QString& name : actions->actionNames())
                    add(w, QStringLiteral("action"), actions->localizedActionName(name));
        }
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, QStringLiteral("text"), button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            add(w, QStringLiteral("title"), box->title());
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, QStringLiteral("entry"), list->item(i)->text());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(w, QStringLiteral("entry"), combo->itemText(i));
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(w, QStringLiteral("menu"), menu->title());
        for (QAction* a : w->actions())
            add(a, QStringLiteral("menu entry"), a->text());
    }
    if (auto* frame = qobject_cast<QMainWindow*>(window))
        for (QAction* a : frame->menuBar()->actions())
            add(a, QStringLiteral("menu"), a->text());
    return texts;
}

// Words that stay as they are in Chinese: units, the names of the processor's inputs and
// filter curves, value words, the program's name and the language menu's own names.
const QStringList kKeptWords = {
    QStringLiteral("EQ"),       QStringLiteral("Hz"),     QStringLiteral("dB"),          QStringLiteral("dBu"),
    QStringLiteral("FBX"),      QStringLiteral("OFF"),    QStringLiteral("ON"),          QStringLiteral("AUX"),
    QStringLiteral("BGM"),      QStringLiteral("OPT"),    QStringLiteral("COAX"),        QStringLiteral("LinkWitz"),
    QStringLiteral("ButterWorth"), QStringLiteral("Bessel"), QStringLiteral("REC"),     QStringLiteral("Veltrane"),
    QStringLiteral("English"),  QStringLiteral("KTV"),    QStringLiteral("USB"),
};

} // namespace

class TestWindowLanguages : public QObject {
    Q_OBJECT

    Speaker speaker_;

private slots:
    void everyWindowSpeaksOneLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : EditorLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyWindowSpeaksOneLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(speaker_.speak(language));
        EveryWindow every;
        const QList<QWidget*> windows = every.Open();
        QVERIFY(!windows.isEmpty());
        static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        QStringList foreign;
        for (QWidget* w : windows) {
            for (const auto& [where, text] : TextsOf(w)) {
                if (language == kLanguageEnglish) {
                    if (text.contains(chinese) && text != QStringLiteral("中文"))
                        foreign << QStringLiteral("%1: \"%2\"").arg(where, text);
                    continue;
                }
                for (auto it = word.globalMatch(text); it.hasNext();) {
                    const QString w = it.next().captured();
                    if (!kKeptWords.contains(w)) {
                        foreign << QStringLiteral("%1: \"%2\" (%3)").arg(where, text, w);
                        break;
                    }
                }
            }
        }
        foreign.removeDuplicates();
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
    }

    // Messages are kept as the system's own texts and shown in the user's language: a fixed
    // message whole, a message of fixed lines line by line, a text made with numbers as made.
    void messagesAreShownInTheLanguage()
    {
        QVERIFY(speaker_.speak(kLanguageChinese));
        QCOMPARE(ShownMessage(LinkSession::kUploadErrorText), QStringLiteral("向设备写入数据出错！"));
        QCOMPARE(ShownMessage(OnlineAccessChecks::kPanelRefusedText),
                 QStringLiteral("面板解锁密码不正确！\r\n必须输入正确的密码才能使用本软件。\r\n"
                                "如需脱机使用本软件，请拔下设备的 USB 线。"));
        QCOMPARE(ShownMessage(UnsavedEditsQuestion(2)),
                 QStringLiteral("您的修改尚未保存到设备的模式 3，重新联机会用已存的模式 3 替换它们。\r\n"
                                "现在保存到模式 3 吗？"));
        QCOMPARE(ShownMessage(QStringLiteral("12 %")), QStringLiteral("12 %"));
        QVERIFY(speaker_.speak(kLanguageEnglish));
        QCOMPARE(ShownMessage(QStringLiteral("完成!")), QStringLiteral("Done!"));
        QCOMPARE(ShownMessage(LinkSession::kUploadErrorText), LinkSession::kUploadErrorText);
    }
};

QTEST_MAIN(TestWindowLanguages)
#include "test_window_languages.moc"
