/*
 * Stores nodes under string keys in a root and hands out nodes and items as borrowed raw pointers,
 * null when the key or index is unknown.
 */
#include "component_model.h"

namespace StockParts {

Visitor::~Visitor() = default;
Item::~Item() = default;
Node::~Node() = default;

Item* ComponentNode::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

Root::Root() = default;
Root::~Root() = default;

void Root::Accept(Visitor* visitor) { visitor->visit(this); }

void Root::addComponent(const std::string& key, Node* node) {
    std::unique_ptr<Node>& slot = m_components[key];
    // Resetting to the pointer already held would delete the live node; another node frees the one
    // stored before.
    if (slot.get() != node) slot.reset(node);
}

Node* Root::FindNode(const std::string& key) const {
    const auto found = m_components.find(key);
    return found == m_components.end() ? nullptr : found->second.get();
}

}  // namespace StockParts
