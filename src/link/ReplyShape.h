#pragma once

// What a reply may look like, given the request it answers. The protocol carries
// no request numbers, so this is how the link tells the reply it waits for from a
// stray frame (a late reply to an earlier request, or a device that answers
// nonsense): an acknowledgement echoes the command code, the current mode is one
// of the eleven, a group read returns exactly the group's encoding with every
// value on its field's scale.

#include "model/DefaultMap.h"
#include "model/ParamTypes.h"

#include <QByteArray>

#include <memory>

namespace vt {

class ReplyShape {
public:
    // The table and groups describe the parameters a group reply must encode.
    ReplyShape(const SlotTable& table, const GroupTable& groups);
    ~ReplyShape();

    // Whether payload fits as the reply to the command frame request.
    bool Fits(const QByteArray& request, const QByteArray& payload) const;

private:
    bool GroupFits(int modeByte, int group, const QByteArray& payload) const;

    const SlotTable& table_;
    const GroupTable& groups_;
    std::unique_ptr<SlotTable> scratch_;  // a group is decoded here before it is judged
};

} // namespace vt
