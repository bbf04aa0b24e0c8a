#pragma once
// Component items: the instances of a component below a queried place, each with the
// rows copied out of the tree for it and for each of its accessories, and the number of
// pieces it stands for.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MemberModel/PieceCount.h"
#include "MemberModel/ResultQuery.h"
#include "SheetAssist_export.h"
#include "record_items.h"

namespace sheetassist {

using MEMBERMODEL::Pieces;

class KindRules;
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

// One accessory of an instance: its name and handle (in the component's lists), and the
// rows it bills (those of its own accessory component; null when no accessory component
// below the component answers to it) with the multiplier they are billed with.
struct AccessoryBill {
    const CString* name;
    const CString* handle;
    const NodeRows* source = nullptr;
    Pieces multiplier = 1;
};

// The calculation items of an instance as its summary makes them: the weight and
// surface area summed from its steel rows and its accessories', and its own calculation
// row with the accessories' exposed areas folded in, each with its formula. Its rows
// read the formulas here, so the instances summed alike share one text of each.
struct ItemSummary {
    // What the sums depend on: the multiplier of the instance's rows, whether it keeps
    // its own calculation row, and each accessory's rows (null when it billed none) with
    // their multiplier.
    struct Basis {
        Pieces multiplier = 1;
        bool keepsCalcRow = false;
        std::vector<std::pair<const NodeRows*, Pieces>> accessories;
        bool Matches(Pieces otherMultiplier, bool otherKeepsCalcRow, std::span<const AccessoryBill> others) const;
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
        Pieces pieces;
    };
    struct CalcRow {
        CString itemName;
        CString formula;
        CString unit;
        double quantity;
        Pieces pieces;
    };
    // An accessory component met below the node; its rows are read when an instance
    // first bills them.
    struct Accessory {
        const MEMBERMODEL::IObBase* node;
        Pieces pieces;  // the node's own count included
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
    mutable std::optional<std::pair<Pieces, SteelSum>> lastSum;
};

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

// The items of one component below a queried place: what its instances share, read
// once (its instance lists, the rows below its node and below each accessory, the
// summaries of instances summed alike), and each instance's texts, multiplier and
// accessories. The rows of every instance lie in one list per kind, in the order they
// are collected (an instance's own rows, then its accessories' in its order, instance
// after instance): collecting them reads one list, and a merged component of a
// thousand instances makes three lists, not thousands.
class SHEETASSIST_EXPORT ComponentItems {
public:
    // lists are read by the instances; kindRules (when given) outlives the items; the
    // row lists are kept in pool, which outlives them too. Room for instances.
    ComponentItems(std::unique_ptr<ComponentLists> lists, std::size_t instances, KindRulesBook* kindRules,
                   std::pmr::memory_resource* pool);
    ComponentItems(const ComponentItems&) = delete;
    ComponentItems& operator=(const ComponentItems&) = delete;

    ComponentLists& Lists() { return *lists_; }
    // The rows below the component's node, read once for all instances.
    NodeRows& Rows() { return rows_; }
    // Adds an instance and bills its rows (its accessories', named and handled as
    // given, read with casts when no instance billed them yet), each standing for
    // multiplier times its pieces. At most the instances room was made for. False when
    // the pieces of a row pass what a bill counts (kMostPieces): the items are then
    // not to be used.
    bool AddInstance(const InstanceTexts& texts, Pieces multiplier, std::span<const AccessoryBill> accessories,
                     TreeCasts& casts);
    // Appends the rows of the kind of every instance; the calculation items are summed
    // up on their first collection.
    void Collect(int rowKind, std::vector<const IRecordItem*>& out);
    std::size_t InstanceCount() const { return instances_.size(); }

private:
    // What one instance bills, besides its rows.
    struct Instance {
        InstanceTexts texts;  // its rows point here
        Pieces multiplier;
        std::uint32_t firstAccessory;  // into accessories_
        std::uint32_t accessoryCount;
    };

    // Points each accessory of an instance at the accessory component that is its own.
    bool FindAccessorySources(std::span<AccessoryBill> accessories, Pieces multiplier, TreeCasts& casts);
    std::span<const AccessoryBill> AccessoriesOf(const Instance& instance) const;
    // Makes the calculation rows of every instance on the first call; tells the
    // instances whose calculation rows are out of order at every call.
    void SummariseOnce();
    void SummariseInstance(const Instance& instance, const KindRules& rules);
    const ItemSummary& SummaryOf(const Instance& instance, bool keepsCalcRow);
    ItemSummary Summed(const Instance& instance, bool keepsCalcRow) const;

    std::unique_ptr<ComponentLists> lists_;
    KindRulesBook* kindRules_;
    NodeRows rows_;
    std::vector<Instance> instances_;  // never grows past its room: rows point in
    std::vector<AccessoryBill> accessories_;
    std::pmr::vector<CSteelItem> steel_;
    std::pmr::vector<CBoltItem> bolt_;
    std::pmr::vector<CCalItem> calc_;
    bool summarised_ = false;
    int misfiled_ = 0;  // instances whose calculation rows are out of order: told at every collection
    std::deque<ItemSummary> summaries_;  // the calculation rows read their formulas here
    const ItemSummary* lastSummary_ = nullptr;  // the next instance summed alike shares it
};

// The items of a query node: the items of each component below it in the order they
// were made. Their row lists are made in one pool that is given back whole with the
// list: a building has tens of thousands of rows.
class SHEETASSIST_EXPORT CComItemList {
public:
    CComItemList() = default;
    CComItemList(const CComItemList&) = delete;
    CComItemList& operator=(const CComItemList&) = delete;
    ~CComItemList();

    // The items of a component of that many instances, reading its lists.
    ComponentItems& AddComponent(std::unique_ptr<ComponentLists> lists, std::size_t instances,
                                 KindRulesBook* kindRules);
    // Drops the items of the component added last (whose making failed).
    void DropLast();
    // Appends the rows of the kind of every item, component after component.
    void Collect(int rowKind, std::vector<const IRecordItem*>& out);

    // Whether it holds no instance, and how many it holds.
    bool empty() const { return size() == 0; }
    std::size_t size() const;

private:
    std::pmr::monotonic_buffer_resource pool_;
    std::vector<ComponentItems*> components_;
};

// Makes the items of one component: one per instance, together standing for
// nodeMultiplier times the component's pieces. A component whose instance lists are
// shorter than its counts say, or one of whose rows stands for more pieces than a bill
// counts, is reported by name and makes none. The items read the texts of
// place where they are (it must outlive them): the components of one place then share
// one text of each, which the bills find equal by address. They take the rules of
// their kind from kindRules when it is given (it must outlive them too).
SHEETASSIST_EXPORT void MakeComItems(const MEMBERMODEL::IComponent& component, const MEMBERMODEL::IObBase& object,
                                     const PlaceTexts& place, Pieces nodeMultiplier, CComItemList& out,
                                     KindRulesBook* kindRules = nullptr);

// The pieces each of count instances stands for, given what the tree says of each
// instance: its own counts when they add up to the component's pieces, else the
// total spread evenly with the remainder on the first instances. Never a piece lost;
// nothing when the pieces pass what a bill counts.
SHEETASSIST_EXPORT std::optional<std::vector<Pieces>> InstanceMultipliers(int count, Pieces componentPieces,
                                                                          const std::vector<Pieces>& instancePieces,
                                                                          Pieces nodeMultiplier);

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
