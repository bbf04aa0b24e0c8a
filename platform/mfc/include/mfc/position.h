#pragma once
// POSITION: the opaque cursor of the list and map classes. It points at an element
// of one particular collection; null means "no element" (before the first or after
// the last).

struct PvCollectionPosition;
using POSITION = PvCollectionPosition*;

namespace pv::mfc::detail {

template <class Element>
POSITION ToPosition(Element* element) {
    return reinterpret_cast<POSITION>(element);
}

template <class Element>
Element* FromPosition(POSITION position) {
    return reinterpret_cast<Element*>(position);
}

// The non-const access of a typed pointer collection: reads and writes the base
// collection's slot (CObject* or void*) with a cast, so a class whose CObject part
// does not sit at offset zero still gets the right pointer.
template <class BaseValue, class Pointer>
class PointerSlot {
public:
    explicit PointerSlot(BaseValue& slot) : slot_(slot) {}
    PointerSlot& operator=(Pointer value) {
        slot_ = value;
        return *this;
    }
    PointerSlot& operator=(const PointerSlot& other) { return *this = static_cast<Pointer>(other); }
    operator Pointer() const { return static_cast<Pointer>(slot_); }
    Pointer operator->() const { return static_cast<Pointer>(slot_); }

private:
    BaseValue& slot_;
};

}  // namespace pv::mfc::detail
