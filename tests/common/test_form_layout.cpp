// Windows of standard widgets from their layout files: faults in a file are named, and a
// good file makes the named, placed and accessible controls.

#include "common/ui/FormLayout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace vt;

namespace {

// The controls text is spliced in raw between the brackets, so one call can hold several
// comma-separated control objects, all in a window captioned "Test" and sized 300 by 200.
QByteArray Window(const QByteArray& controls)
{
    return R"({"caption": "Test", "w": 300, "h": 200, "controls": [)" + controls + "]}";
}

} // namespace

class TestFormLayout : public QObject {
    Q_OBJECT

private slots:
    // Each row is a faulty layout and the part of the message expected for it; a control's fault
    // is reported after its name, as in "A: ...".
    void faultsAreNamed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not JSON") << QByteArray("{") << "not a JSON object";
        // Keys are matched exactly: "Text" is refused although "text" is accepted by the good file
        // below.
        QTest::newRow("unknown key") << Window(R"({"name": "A", "kind": "button", "x": 0, "y": 0, "w": 1, "h": 1, "Text": "x"})")
                                     << "A: unknown key \"Text\"";
        QTest::newRow("unknown kind") << Window(R"({"name": "A", "kind": "slider", "x": 0, "y": 0, "w": 1, "h": 1})")
                                      << "A: unknown kind \"slider\"";
        // A control is placed by x, y, w and h; here "h" alone is left out.
        QTest::newRow("missing place") << Window(R"({"name": "A", "kind": "button", "x": 0, "y": 0, "w": 1})")
                                       << "A: \"h\" is missing";
        // B's parent A exists but is a button, and only a group listed earlier can hold controls.
        QTest::newRow("parent is no group")
            << Window(R"({"name": "A", "kind": "button", "x": 0, "y": 0, "w": 1, "h": 1},
                         {"name": "B", "kind": "label", "parent": "A", "x": 0, "y": 0, "w": 1, "h": 1})")
            << "B: \"parent\" names no group listed before it";
        QTest::newRow("name used twice")
            << Window(R"({"name": "A", "kind": "button", "x": 0, "y": 0, "w": 1, "h": 1},
                         {"name": "A", "kind": "button", "x": 0, "y": 0, "w": 1, "h": 1})")
            << "A: the name is used twice";
        // Label L's buddy names C, which this file never defines.
        QTest::newRow("buddy missing")
            << Window(R"({"name": "L", "kind": "label", "text": "Mode:", "buddy": "C", "x": 0, "y": 0, "w": 1, "h": 1})")
            << "L: \"buddy\" names no control";
    }
    void faultsAreNamed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        FormLayout layout;
        QString error;
        QVERIFY(!ParseFormLayout(json, "test.json", &layout, &error));
        // The message must begin with the file name handed to the parser, so a user can tell which
        // layout file is at fault.
        QVERIFY2(error.startsWith("test.json") && error.contains(problem), qPrintable(error));
    }

    void aGoodFileMakesTheControls()
    {
        FormLayout layout;
        QString error;
        // Group F holds label L and list C, L is C's buddy, button B sits on the window itself,
        // and P is a custom control made by the caller.
        QVERIFY2(ParseFormLayout(Window(R"({"name": "F", "kind": "group", "text": "Files:", "x": 5, "y": 5, "w": 200, "h": 100},
            {"name": "L", "kind": "label", "text": "Mode number:", "parent": "F", "buddy": "C", "x": 4, "y": 20, "w": 80, "h": 20},
            {"name": "C", "kind": "list", "parent": "F", "x": 90, "y": 20, "w": 100, "h": 20},
            {"name": "B", "kind": "button", "text": "Save", "x": 5, "y": 120, "w": 80, "h": 24},
            {"name": "P", "kind": "custom", "x": 5, "y": 150, "w": 290, "h": 20})"),
                                 "test.json", &layout, &error),
                 qPrintable(error));
        QWidget window;
        QString customMade;
        // The factory is called for the custom entry; it records the name and hands back a plain
        // widget under the parent it is given, and made maps each control's name to its widget.
        const auto made = BuildForm(layout, &window, [&](const FormEntry& e, QWidget* parent) {
            customMade = e.name;
            return new QWidget(parent);
        });
        QCOMPARE(window.windowTitle(), QString("Test"));
        QCOMPARE(window.size(), QSize(300, 200));
        // All five entries, the custom one included, produce a widget.
        QCOMPARE(made.size(), 5);
        QCOMPARE(customMade, QString("P"));
        auto* list = qobject_cast<QComboBox*>(made.value("C"));
        QVERIFY(list);
        // The "parent" key puts C inside group F's widget rather than on the window, so its
        // geometry is relative to F.
        QCOMPARE(list->parentWidget(), made.value("F"));
        QCOMPARE(list->geometry(), QRect(90, 20, 100, 20));
        // The accessible name comes from the buddy label's text without its trailing colon: "Mode
        // number:" gives "Mode number".
        QCOMPARE(list->accessibleName(), QString("Mode number"));
        QCOMPARE(list->objectName(), QString("C"));
        auto* button = qobject_cast<QPushButton*>(made.value("B"));
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Save"));
        QCOMPARE(made.value("P")->geometry(), QRect(5, 150, 290, 20));
    }
};

// Widgets are built here, so the full application object is needed, not the GUI-less one.
QTEST_MAIN(TestFormLayout)
#include "test_form_layout.moc"
