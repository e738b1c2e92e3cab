/*
 * Checks whether a reply payload has the shape its request code calls for. Acknowledgements, mode
 * names and the current mode need fixed sizes. A group read is trial-decoded into a scratch slot
 * table, so the live table is never written while a reply is being judged.
 */
#include "link/ReplyShape.h"

#include "link/FrameCodec.h"
#include "model/FieldRanges.h"

namespace vt {

namespace {

constexpr int kModeCount = 11;
constexpr int kAckSize = 2;  // the command code, then a status or a value

int Byte(const QByteArray& bytes, int i) { return static_cast<std::uint8_t>(bytes.at(i)); }

} // namespace

ReplyShape::ReplyShape(const SlotTable& table, const GroupTable& groups)
    : table_(table), groups_(groups), scratch_(std::make_unique<SlotTable>())
{
}

ReplyShape::~ReplyShape() = default;

bool ReplyShape::Fits(const QByteArray& request, const QByteArray& payload) const
{
    // A request too short to hold a code, or an empty payload, never fits.
    if (request.size() < frame::kHeaderSize || payload.isEmpty())
        return false;
    const int code = Byte(request, 1);
    switch (code) {
    case ReadModeBlock:
    case RecallModeBlock:
        return GroupFits(Byte(request, 2), Byte(request, 3), payload);
    case ReadModeNames:
        return payload.size() == kModeCount * frame::kModeNameLength;
    case ReadCurrentMode:
        return payload.size() == kAckSize && Byte(payload, 0) == code && Byte(payload, 1) < kModeCount;
    case Command250:
        return true;  // the search is answered offline, by the identification
    default:
        // Writes, saves, passwords and the group flag commands are acknowledged.
        return payload.size() == kAckSize && Byte(payload, 0) == code;
    }
}

bool ReplyShape::GroupFits(int modeByte, int group, const QByteArray& payload) const
{
    if (group < 0 || group >= kGroupCount)
        return false;
    // Groups 8 and up always use kSlotSing; the others take their slot from the mode byte, so mode
    // byte 14 gives slot 14 / 11 = 1.
    const int slot = group >= 8 ? kSlotSing : modeByte / kModeCount;
    if (slot != kSlotSing && slot != kSlotDisco)
        return false;
    if (payload.size() != EncodedGroupSize(table_, groups_, slot, group))
        return false;
    const GroupBounds& g = groups_[static_cast<std::size_t>(group)];
    SlotTable& scratch = *scratch_;
    // The scratch group starts from the live values, so the decode and range check see the same
    // starting state as the live table.
    for (int a = g.first; a <= g.last; ++a)
        scratch.at(slot, a) = table_.at(slot, a);
    // The decode must consume exactly the whole payload.
    if (DecodeGroup(scratch, groups_, slot, group, payload) != payload.size())
        return false;
    for (int a = g.first; a <= g.last; ++a) {
        const ParamSlot& s = scratch.at(slot, a);
        // Only fields the decode marked defined are range-checked.
        if (IsSet(s.defined) && !InFieldRange(s))
            return false;
    }
    return true;
}

} // namespace vt
