#pragma once
// The constant tables behind the object kinds: per kind its layers, entity type
// names and display name, and the index paths of component kinds in the system
// attribute tree with the kind each stands for. Rows are kept in their order:
// lookups take the first row that fits.

#include <cstdint>
#include <span>

namespace pv::attribplus {

struct KindRow {
    std::int32_t kind;
    const char* layerNames;
    const char* entityTypeNames;
    const char* displayName;
};

struct KindPathRow {
    const char* indexPath;
    std::int32_t kind;
};

std::span<const KindRow> KindRows();
std::span<const KindPathRow> KindPathRows();

}  // namespace pv::attribplus
