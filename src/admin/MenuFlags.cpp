/*
 * Turns the in-memory menu flags into the per-address hidden table and the per-group bytes sent to
 * the processor. Both walk each group's catalogue entries in order, capped at kMenuEntryCount.
 */
#include "admin/MenuFlags.h"

namespace vt {

void ApplyMenuFlags(const NameCatalogue& catalogue, const MenuFlags& menuFlags, HiddenFlagTable& hidden)
{
    for (int g = 0; g < kGroupCount; ++g) {
        const int count = catalogue.CatalogueCount[static_cast<std::size_t>(g)];
        for (int j = 0; j < count && j < kMenuEntryCount; ++j) {
            const int address = catalogue.address(g, j);
            // Entries whose address is invalid are skipped, and that flag is left as it was.
            if (IsValidAddress(address))
                hidden[static_cast<std::size_t>(address)] = menuFlags[static_cast<std::size_t>(j)][static_cast<std::size_t>(g)];
        }
    }
}

QByteArray GroupVisibilityFlags(const NameCatalogue& catalogue, const MenuFlags& menuFlags, int group)
{
    QByteArray flags;
    // An out-of-range group gives an empty array, the same as a group without entries.
    if (group < 0 || group >= kGroupCount)
        return flags;
    const int count = catalogue.CatalogueCount[static_cast<std::size_t>(group)];
    for (int j = 0; j < count && j < kMenuEntryCount; ++j)
        flags.append(static_cast<char>(menuFlags[static_cast<std::size_t>(j)][static_cast<std::size_t>(group)]));
    return flags;
}

} // namespace vt
