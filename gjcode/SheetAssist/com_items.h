#pragma once
// Component items: one instance of a component below a queried place, with the rows
// copied out of the tree for it and for each of its accessories, and the number of
// pieces the instance stands for.

#include <deque>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MemberModel/ResultQuery.h"
#include "SheetAssist_export.h"
#include "record_items.h"

namespace sheetassist {

// The rows of an item or of one accessory, in tree order, held by value in the pool of
// the item list: a building has tens of thousands. Rows are handed out only once their
// lists are complete.
struct RowLists {
    explicit RowLists(std::pmr::memory_resource* pool) : steel(pool), bolt(pool), calc(pool) {}

    std::pmr::vector<CSteelItem> steel;
    std::pmr::vector<CBoltItem> bolt;
    std::pmr::vector<CCalItem> calc;
};

class CComItem;
class KindRulesBook;
struct TreeCasts;

// Steel rows summed, each for the pieces it stands for, with the text of the sum: the
// sum of one piece and the pieces ("12.500*2") when the rows agree on the pieces,
// else the rows' terms one by one.
struct SteelSum {
    double weight = 0;
    double area = 0;
    CString weightText;
    CString areaText;
};

struct NodeRows;

// The calculation items of a component item as its summary makes them: the weight and
// surface area summed from its steel rows and its accessories', and its own calculation
// row with the accessories' exposed areas folded in, each with its formula. Its rows
// read the formulas here, so the instances summed alike share one text of each.
struct ItemSummary {
    // What the sums depend on: the multiplier of the item's rows, whether it keeps its
    // own calculation row, and each accessory's rows (null when it billed none) with
    // their multiplier.
    struct Basis {
        int multiplier = 1;
        bool keepsCalcRow = false;
        std::vector<std::pair<const NodeRows*, int>> accessories;
        bool operator==(const Basis&) const = default;
    };

    Basis basis;
    double weight = 0;
    double area = 0;
    CString weightFormula;
    CString areaFormula;
    // The own calculation row's, when kept.
    double calcQuantity = 0;
    CString calcFormula;
};

// The rows below one node of a component, read from the tree once for every instance
// that bills them, each with the pieces the folders between the node and the row
// stand for. The rows of the instances point at these values.
struct NodeRows {
    template <class Values>
    struct Row {
        Values values;
        int pieces;
    };
    struct CalcRow {
        CString itemName;
        CString formula;
        CString unit;
        double quantity;
        int pieces;
    };
    // An accessory component met below the node; its rows are read when an instance
    // first bills them.
    struct Accessory {
        const MEMBERMODEL::IObBase* node;
        int pieces;  // the node's own count included
        CString name;
        std::unique_ptr<NodeRows> rows;
    };

    std::vector<Row<SteelValues>> steel;
    std::vector<Row<BoltValues>> bolt;
    std::vector<CalcRow> calc;
    std::vector<Accessory> accessories;
    int misplaced = 0;  // entries out of place: told for every instance that bills the rows
    // The sum of the steel rows as billed with the multiplier asked for last: the
    // instances of a component mostly stand for the same pieces.
    mutable std::optional<std::pair<int, SteelSum>> lastSum;
    // The summary of the instance summed last: the next one summed alike shares it.
    mutable std::shared_ptr<const ItemSummary> lastSummary;
};

// One accessory (a connection part filed under its member) of an item.
class CAccCom {
public:
    // name and handle outlive the accessory.
    CAccCom(CComItem& owner, const CString& name, const CString& handle, std::pmr::memory_resource* pool);

    // Takes the rows once, from the first accessory component of the name.
    void Gather(const NodeRows& rows, int multiplier);
    // The sum of its steel rows.
    const SteelSum& SteelRowsSum(SteelSum& scratch) const;

    const CString& Name() const { return *name_; }
    bool IsGathered() const { return gathered_; }
    // What its rows were billed from (null before they are) and with which multiplier.
    const NodeRows* Source() const { return source_; }
    int Multiplier() const { return multiplier_; }
    const RowLists& Rows() const { return rows_; }
    RowLists& Rows() { return rows_; }

private:
    CComItem& owner_;
    const CString* name_;
    const CString* handle_;
    RowLists rows_;
    const NodeRows* source_ = nullptr;  // what its rows were billed from, with multiplier_
    int multiplier_ = 1;
    bool gathered_ = false;
};

class SHEETASSIST_EXPORT CComItem {
public:
    // The texts, and kindRules when given (it serves the rules of the item's kind),
    // outlive the item; its lists are kept in pool, which outlives it too.
    CComItem(const InstanceTexts& texts, KindRulesBook* kindRules, std::pmr::memory_resource* pool)
        : texts_(texts), kindRules_(kindRules), rows_(pool), accessories_(pool) {}
    // Its rows read its texts where they are.
    CComItem(CComItem&&) = delete;
    CComItem& operator=(CComItem&&) = delete;

    // Room for the accessories about to be added: they are held by value.
    void ReserveAccessories(std::size_t count) { accessories_.reserve(count); }
    // Accessories are all added before the item gathers its rows, which point at them;
    // name and handle outlive the item.
    void AddAccessory(const CString& name, const CString& handle);
    // Bills the rows of its component's node, each standing for multiplier times its
    // pieces; the rows of accessories no instance billed yet are read with casts.
    void Gather(std::shared_ptr<NodeRows> rows, int multiplier, TreeCasts& casts);
    // Appends the item's rows of the kind (its accessories' after its own); the
    // calculation items are summed up on their first collection.
    void Collect(int rowKind, std::vector<const IRecordItem*>& out);

    const InstanceTexts& Texts() const { return texts_; }

private:
    void Summarise();
    ItemSummary::Basis SummaryBasis() const;
    std::shared_ptr<const ItemSummary> Summed(ItemSummary::Basis basis) const;

    InstanceTexts texts_;
    KindRulesBook* kindRules_;
    std::shared_ptr<NodeRows> source_;  // the values the rows point at
    int multiplier_ = 1;                 // the multiplier they were billed with
    RowLists rows_;
    std::pmr::vector<CAccCom> accessories_;
    bool summarised_ = false;
    std::shared_ptr<const ItemSummary> summary_;  // the texts its calculation rows read
};

// The items of a query node, in the order they were made. The items and the lists they
// hold are made in one pool that is given back whole with the list: a building has tens
// of thousands of items, each with several lists, and making and freeing every list on
// the heap cost more than filling it.
// What the instances of one component read their texts from: the size text and identity
// of the component, and the entries of its instance lists (each instance's
// own followed by its accessories'), read where the component keeps them or, for a
// component that offers only copies, where the copies are kept.
struct ComponentLists {
    CString sizeText;
    CString guid;
    std::vector<MEMBERMODEL::IComponent::InstanceEntry> entries;
    CStringArray positions;
    CStringArray handles;
    // The attribute names as texts: one for each run of equal names in an entry's place.
    std::deque<CString> attNames;
};

class SHEETASSIST_EXPORT CComItemList {
public:
    CComItemList() = default;
    CComItemList(const CComItemList&) = delete;
    CComItemList& operator=(const CComItemList&) = delete;
    ~CComItemList();

    // Keeps a component's lists as long as the items that read them.
    ComponentLists& AddComponent(std::unique_ptr<ComponentLists> lists);
    CComItem& Add(const InstanceTexts& texts, KindRulesBook* kindRules);

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const std::vector<CComItem*>& Items() const { return items_; }

private:
    std::vector<std::unique_ptr<ComponentLists>> components_;
    std::pmr::monotonic_buffer_resource pool_;
    std::vector<CComItem*> items_;
};

// Makes the items of one component: one per instance, together standing for
// nodeMultiplier times the component's pieces. A component whose instance lists are
// shorter than its counts say is reported and makes none. The items read the texts of
// place where they are (it must outlive them): the components of one place then share
// one text of each, which the bills find equal by address. They take the rules of
// their kind from kindRules when it is given (it must outlive them too).
SHEETASSIST_EXPORT void MakeComItems(const MEMBERMODEL::IComponent& component, const MEMBERMODEL::IObBase& object,
                  const PlaceTexts& place, int nodeMultiplier, CComItemList& out,
                  KindRulesBook* kindRules = nullptr);

// The pieces each of count instances stands for, given what the tree says of each
// instance: its own counts when they add up to the component's pieces, else the
// total spread evenly with the remainder on the first instances. Never a piece lost.
SHEETASSIST_EXPORT std::vector<int> InstanceMultipliers(int count, int componentPieces, const std::vector<int>& instancePieces,
                                     int nodeMultiplier);

// The project's rules for a component kind, read once for all of its items: whether
// they calculate an item. An empty kind path passes every item.
class KindRules {
public:
    explicit KindRules(const CString& kindPath);
    bool Calculates(const CString& itemName) const;

    // The answers for the items every component item sums, read once for the kind.
    bool CalculatesWeight() const { return weight_; }
    bool CalculatesSurfaceArea() const { return surfaceArea_; }
    bool CalculatesExposedArea() const { return exposedArea_; }

private:
    bool everyItem_;
    CStringArray pairs_;  // item name, then its tick
    bool weight_ = false;
    bool surfaceArea_ = false;
    bool exposedArea_ = false;
};

// The rules of the kinds a query node's items belong to, each read once: a kind has
// hundreds of items.
class KindRulesBook {
public:
    const KindRules& Of(std::string_view kindPath);

private:
    // By the bytes of the path: looked up, never listed in order.
    std::map<std::string, KindRules, std::less<>> rules_;
};

// Tells the user of a tree the report cannot read as it stands.
void ReportTreeProblem(const CString& text);

}  // namespace sheetassist
