#pragma once
// A node of the tree as a class nothing derives from: one comparison of its type
// instead of the general cast's walk through the class hierarchy (a component of
// several bases is searched through each), for the casts a run makes for every
// component and row it files, compares and removes. The answer is the general cast's.

#include <type_traits>
#include <typeinfo>

template <class Final, class Node>
Final* ExactCast(Node* node) {
    static_assert(std::is_final_v<std::remove_const_t<Final>>,
                  "only a class nothing derives from is known by its type");
    return node && typeid(*node) == typeid(Final) ? static_cast<Final*>(node) : nullptr;
}

// node as Base, or null, as the general cast answers it: the classes the caller meets
// most (each derived from Base) are recognised by one type comparison each first.
template <class Base, class... Expected, class Node>
Base* CastExpecting(Node* node) {
    if (!node) return nullptr;
    Base* found = nullptr;
    (void)((typeid(*node) == typeid(Expected) && (found = static_cast<Expected*>(node))) || ...);
    return found ? found : dynamic_cast<Base*>(node);
}
