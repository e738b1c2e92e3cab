#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace vt {

class MBtnFlag;
class MScrollBar;

// Assistive technology (screen readers over AT-SPI or UI Automation, and automation
// scripts) meets the skinned controls through Qt's accessibility: each reports a role,
// its name (the widget's accessibleName, which the window layouts give every control),
// its state, its value as the user reads it, and actions that take the pointer's road.
//
// Installs the one accessibility factory of the program; later calls do nothing. The
// skinned controls and the progress bar install it when the first of them is made, so
// it is in place before any of them can be asked for.
void InstallControlAccessibility();

// Lets the same factory serve another widget class (the graph registers itself).
// className is the class's QMetaObject::className(), e.g. "vt::ResponseGraph".
using AccessibleCreator = QAccessibleInterface* (*)(QObject* object);
void RegisterAccessibleClass(const char* className, AccessibleCreator create);

// Raises the accessibility event matching a change of a skinned control's value or
// state (value changed for sliders and lists, state changed for buttons). Costs a test
// when no assistive technology listens.
void AnnounceControlChange(QWidget* control);

// The widget property a button's form is read from (the layout's "AccessibleRole"):
// "button", "toggle", "radio", "tab" or "graphic"; empty: toggle for ActionType 0, 3
// and 4, button otherwise.
inline constexpr char kAccessibleRoleProperty[] = "AccessibleRole";

// What a slider shows, with its unit, as a reader should say it: "−3.5 dB",
// "1000 Hz", "100 %, sign +".
QString SliderValueText(const MScrollBar& slider);
// The number a slider shows at a position, and the position showing the number nearest
// to a given one (the slider's value interface speaks in these numbers).
double SliderShownNumber(const MScrollBar& slider, int position);
int SliderPositionShowing(const MScrollBar& slider, double number);
// A band strip's other fields: "1000 Hz, Q 0.70, peaking" (", bypassed").
QString BandStripDescription(const MScrollBar& slider);
// The text a button's picture shows when it shows one ("Key: +2", "Online"), else empty.
QString ButtonValueText(const MBtnFlag& button);
// A button whose picture shows its engaged look (pressed, on, chosen, page on screen).
bool ButtonEngaged(const MBtnFlag& button);

// Writes a minus sign where a number is negative, so readers say "minus", not "dash".
QString SpokenNumbers(QString text);

} // namespace vt
