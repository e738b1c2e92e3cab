#pragma once

#include "model/ParamTypes.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace vt {

// One item of the menu visibility settings: its display name and its offset in the group.
struct CatalogueEntry {
    QString name;
    int offset = 0;
};

// The display names of the processor's parameters, one list per group 0 .. 9 (the two
// microphone groups 1 and 2 share one list; group 10 has none). The order of a list is
// also the order in which the group's visibility flags travel to the processor.
struct NameCatalogue {
    std::array<QList<CatalogueEntry>, kGroupCount> groups;
    // Entries of group g (0 for group 10).
    std::array<std::uint8_t, kGroupCount> CatalogueCount{};

    // The address of entry j of group g: g x 256 + offset.
    int address(int group, int entry) const;
};

// Builds the catalogue from the lists of names and offsets (run once at start-up).
NameCatalogue BuildNameCatalogue();

// Splits one list "name,offset,name,offset,..." (offsets decimal or "&H" hex). False when
// the text does not alternate names and numbers; entries is then incomplete.
bool SplitCatalogueList(const QString& text, QList<CatalogueEntry>* entries);

} // namespace vt
