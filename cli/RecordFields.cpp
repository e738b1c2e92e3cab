/*
 * Describes each preset-record field with its stored type's range and a getter/setter pair, all
 * built at compile time from member pointers. This lets commands read, write and check fields by
 * name in record order.
 */
#include "RecordFields.h"

#include <limits>
#include <utility>
#include <type_traits>

namespace vt::cli {
namespace {

// T is the member's own type with const and reference stripped, so min and max are its limits
// (-128..127 for a signed char member); set narrows the int to T by static_cast.
template <auto Member>
constexpr RecordField Field(const char* name)
{
    using T = std::remove_cvref_t<decltype(std::declval<ParamSlot&>().*Member)>;
    return {name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
            [](const ParamSlot& s) { return int(s.*Member); },
            [](ParamSlot& s, int v) { s.*Member = static_cast<T>(v); }};
}

// A flag is 0 (false) or -1 (true); the store holds nothing else.
template <auto Member>
constexpr RecordField FlagField(const char* name)
{
    RecordField f = Field<Member>(name);
    f.flag = true;
    // True is stored as -1, below false's 0, so the range runs from the true value up to the false
    // one.
    f.min = kTrue;
    f.max = kFalse;
    return f;
}

constexpr RecordField kFields[] = {
    Field<&ParamSlot::kind>("kind"),
    Field<&ParamSlot::value>("value"),
    Field<&ParamSlot::filterType>("filterType"),
    Field<&ParamSlot::freqIndex>("freqIndex"),
    Field<&ParamSlot::gain>("gain"),
    Field<&ParamSlot::qIndex>("qIndex"),
    Field<&ParamSlot::sqIndex>("sqIndex"),
    FlagField<&ParamSlot::defined>("defined"),
    FlagField<&ParamSlot::perBassMode>("perBassMode"),
    FlagField<&ParamSlot::bandOff>("bandOff"),
};

} // namespace

std::span<const RecordField> RecordFields()
{
    return kFields;
}

const RecordField* FindRecordField(QStringView name)
{
    // Exact, case-sensitive match, searched linearly over the ten fields above.
    for (const RecordField& f : kFields)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

} // namespace vt::cli
