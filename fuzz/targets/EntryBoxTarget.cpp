// The band strip's entry box fed any text. The first byte chooses the row (gain,
// frequency, Q) and whether the Q row edits a shelf's slope; the rest is the text, as
// UTF-8. Checks: the value stays on its row's scale, whatever the text, and the same
// text always gives the same value.

#include "FuzzTargets.h"
#include "controls/EntryBoxText.h"

#include <QString>

namespace vt::fuzz {

void EntryBoxTarget(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const auto field = static_cast<EntryField>(data[0] % 3);
    const bool shelfSlope = (data[0] & 0x4) != 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int value = EntryBoxValue(field, text, shelfSlope);
    switch (field) {
    case EntryField::Gain: VT_FUZZ_CHECK(value >= 10 && value <= 370); break;
    case EntryField::Frequency: VT_FUZZ_CHECK(value >= 1 && value <= 361); break;
    case EntryField::Q: VT_FUZZ_CHECK(value >= 0 && value <= (shelfSlope ? 26 : 100)); break;
    }
    VT_FUZZ_CHECK(EntryBoxValue(field, text, shelfSlope) == value);
}

} // namespace vt::fuzz
