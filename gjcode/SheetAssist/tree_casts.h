#pragma once
// Casts from the component tree's entries to its read interfaces, for walks that meet
// the same few classes again and again. The cast of a tree entry to an interface
// crosses the class hierarchy, which dynamic_cast searches anew for every object; yet
// where the interface lies within an object depends on the object's class alone. So
// each class is cast once and the offset it gave is reused for its other objects.
// A set of casts serves one walk: it keeps the class descriptions of the modules loaded
// while the walk runs.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "MemberModel/ResultQuery.h"
#include "mfc/object.h"

namespace sheetassist {

template <class From, class To>
class InterfaceCast {
public:
    // The object as the interface; null when its class does not offer it.
    const To* operator()(const From* object) {
        if (!object) return nullptr;
        const std::type_info& type = typeid(*object);
        for (const Known& known : known_) {
            if (*known.type == type) return known.offset == kNone ? nullptr : Shifted(object, known.offset);
        }
        const To* cast = dynamic_cast<const To*>(object);
        known_.push_back(
            {&type, cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : kNone});
        return cast;
    }

private:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };

    static const To* Shifted(const From* object, std::ptrdiff_t offset) {
        return reinterpret_cast<const To*>(reinterpret_cast<const char*>(object) + offset);
    }

    std::vector<Known> known_;
};

// The casts a walk below a component needs.
struct TreeCasts {
    InterfaceCast<CObject, MEMBERMODEL::IObBase> node;
    InterfaceCast<CObject, MEMBERMODEL::ISteelMaterial> steel;
    InterfaceCast<CObject, MEMBERMODEL::IBoltMaterial> bolt;
    InterfaceCast<CObject, MEMBERMODEL::ICalItemRes> calcItem;
    InterfaceCast<MEMBERMODEL::IObBase, MEMBERMODEL::IComponent> component;
};

}  // namespace sheetassist
