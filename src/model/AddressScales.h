#pragma once

// The scale of every address: the stored values the processor can take there. Where a
// slider of a window shows the address, its scale is that slider's (value type and top
// position, as the window layouts give them, with the sign flag where the slider carries
// one, widened to the processor's own factory value where that lies beyond the slider);
// where none does, it is the field's range. The band strips show a band's gain,
// whose scale is its field range (the factory map itself stores +15 dB), so a band
// address always has its field ranges.
//
// The layouts are the editor's own files, embedded into this library as well, so that
// the editor, vtctl and the emulator check against the same scales the sliders offer.

#include "model/FieldRanges.h"
#include "model/ParamTypes.h"

#include <QString>

namespace vt {

struct AddressScale {
    // -1: no slider shows the address; range is then its field's range.
    int valueType = -1;
    int maxPosition = 0;
    // The stored value carries the sign flag (the percent faders): a value at or above
    // kSignFlagOffset is the flag plus a value on the range.
    bool signFlag = false;
    FieldRange range{0, 0};

    bool contains(int stored) const;
    // "0 .. 80", "0 .. 200 (plus 250 with the sign flag)", with the value type and the
    // top position of the slider that shows it: one line for a message.
    QString describe() const;
};

// The scale of a plain, high-pass or low-pass item at address (kind: the item's kind in
// the processor's map, for the field's range where no slider shows the address).
AddressScale ScaleOfAddress(int address, int kind);

// The first field of a parameter off its scale: its name as a user reads it ("value",
// "gain"), what it holds and the range it may take.
struct OffScale {
    QString field;
    int value = 0;
    FieldRange range{0, 0};
    bool signFlag = false;  // the range holds kSignFlagOffset plus each value as well
};

// Whether every field of the parameter lies on its address's scale: the value of a plain,
// high-pass or low-pass item on ScaleOfAddress, a band's fields in their field ranges.
// When not and off is given, *off tells the first field off its scale.
bool OnAddressScale(int address, const ParamSlot& slot, OffScale* off = nullptr);

// What a user calls the setting at address, from the caption of a slider that shows it
// ("Music page: EQ1 gain"); empty where no named slider does.
QString SettingName(int address);

// The stored value range of a slider: its value type's values from position 0 to
// maxPosition, never beyond the table a frequency type indexes.
FieldRange SliderValueRange(int valueType, int maxPosition);

} // namespace vt
