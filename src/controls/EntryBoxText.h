#pragma once

#include <QString>

namespace vt {

// The three value rows of a band strip that its entry box edits.
enum class EntryField { Gain = 0, Frequency = 1, Q = 2 };

// The text a row takes when what was typed is not a finite number: "0.0", "100", "0.70".
QString EntryDefaultText(EntryField field);

// What a band strip takes from the text typed into its entry box. Text that is not a
// finite number ("", "abc", "nan", "inf") counts as the row's default text; a finite
// number beyond the scale counts as the scale's end. Never fails, whatever the text.
//   Gain:      dB -> raw gain 10 .. 370 (tenths of a dB + 250)
//   Frequency: Hz -> frequency index 1 .. 361
//   Q:         Q  -> Q index 0 .. 100, or 0 .. 26 for a shelf's slope (shelfSlope)
int EntryBoxValue(EntryField field, const QString& text, bool shelfSlope = false);

} // namespace vt
