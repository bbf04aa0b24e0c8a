/*
 * Holds the data that a visitor reads or fills: a node owns its items in insertion order, and an
 * item keeps a name, a type number and a list of texts. Accept hands the object itself to the
 * visitor, whose overloads tell items from nodes.
 */
#pragma once
// The concrete compute item and component node of the catalogue model.

#include <memory>
#include <string>
#include <vector>

#include "StockParts/Model.h"

namespace StockParts {

class ComputeItem : public Item {
public:
    void Accept(Visitor* visitor) override { visitor->visit(this); }
    const std::vector<std::string>& getAttributes() const override { return m_attributes; }
    void addAttribute(const std::string& text) override { m_attributes.push_back(text); }
    const std::string& getName() const override { return m_name; }
    void setName(const std::string& name) override { m_name = name; }
    int getTypeId() const override { return m_typeId; }
    void setTypeId(int typeId) override { m_typeId = typeId; }

private:
    std::vector<std::string> m_attributes;
    std::string m_name;
    int m_typeId = 0;
};

class ComponentNode : public Node {
public:
    void Accept(Visitor* visitor) override { visitor->visit(this); }
    int getItemCount() const override { return static_cast<int>(m_items.size()); }
    Item* getItem(int index) const override;
    // Takes ownership, so the item must come from new and be added once; a second add would delete
    // it twice.
    void addItem(Item* item) override { m_items.emplace_back(item); }

private:
    std::vector<std::unique_ptr<Item>> m_items;
};

}  // namespace StockParts
