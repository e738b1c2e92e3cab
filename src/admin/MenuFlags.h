#pragma once

#include "admin/NameCatalogue.h"
#include "model/HiddenFlags.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace vt {

// Room for the entries of one group's catalogue list.
constexpr int kMenuEntryCount = 200;

// The menu visibility flags, [entry][group]: 0 shown, 1 hidden. All 0 at start; kept in
// memory only, for the run.
using MenuFlags = std::array<std::array<std::uint8_t, kGroupCount>, kMenuEntryCount>;

// For every group and every entry of its catalogue list: the hidden flag of the entry's
// address becomes the entry's menu flag. Addresses not in the catalogue keep their flag.
void ApplyMenuFlags(const NameCatalogue& catalogue, const MenuFlags& menuFlags, HiddenFlagTable& hidden);

// The visibility flags of one group as the processor takes them (command 6): one byte per
// catalogue entry, in catalogue order. Empty for a group without entries.
QByteArray GroupVisibilityFlags(const NameCatalogue& catalogue, const MenuFlags& menuFlags, int group);

} // namespace vt
