#pragma once
// The object model of the system component catalogue: a Root maps each
// component's "typeID" text to its Node, a Node holds the compute Items of that
// component in file order, and a Visitor walks them. Objects are made and freed
// through the Factory; each owns what it holds (a Root its nodes, a Node its
// items). Texts are UTF-8.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StockParts_export.h"

namespace StockParts {

class Root;
class Node;
class Item;

class STOCKPARTS_EXPORT Visitor {
public:
    virtual ~Visitor();
    virtual void visit(Root* root) = 0;
    virtual void visit(Node* node) = 0;
    virtual void visit(Item* item) = 0;
};

// A compute item: what can be calculated for a component, with its attribute texts.
class STOCKPARTS_EXPORT Item {
public:
    virtual ~Item();
    virtual void Accept(Visitor* visitor) = 0;
    virtual const std::vector<std::string>& getAttributes() const = 0;
    virtual void addAttribute(const std::string& text) = 0;
    virtual const std::string& getName() const = 0;
    virtual void setName(const std::string& name) = 0;
    virtual int getTypeId() const = 0;
    virtual void setTypeId(int typeId) = 0;
};

// A component with its compute items.
class STOCKPARTS_EXPORT Node {
public:
    virtual ~Node();
    virtual void Accept(Visitor* visitor) = 0;
    virtual int getItemCount() const = 0;
    // Null for an index outside 0 .. getItemCount() - 1.
    virtual Item* getItem(int index) const = 0;
    // Appends the item; the node then owns it.
    virtual void addItem(Item* item) = 0;
};

// The whole catalogue. It owns its nodes, so it cannot be copied.
class STOCKPARTS_EXPORT Root {
public:
    Root();
    virtual ~Root();
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;

    virtual void Accept(Visitor* visitor);

    // Stores the node under the key and takes it over; a node stored before under
    // the same key is freed.
    void addComponent(const std::string& key, Node* node);
    // The node stored under the key; null when there is none.
    Node* FindNode(const std::string& key) const;

private:
    std::map<std::string, std::unique_ptr<Node>> m_components;
};

}  // namespace StockParts
