#include "com_items.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "mfc/app.h"
#include "tree_casts.h"

namespace sheetassist {
namespace {

constexpr const char* kExposedArea = "外露面积";
constexpr const char* kMalformedTree = "层次结构解析错误!";

CObArray ChildrenOf(const MEMBERMODEL::IObBase& object) {
    CObArray children;
    object.GetChildren(children);
    return children;
}

// Reads the rows below object into rows, each with the pieces of the folders on its
// way there. Accessory components are noted where they are in place (below a member,
// not below an accessory) and counted as out of place elsewhere. False when the pieces
// of a folder or accessory pass what a bill counts.
bool ReadRows(const MEMBERMODEL::IObBase& object, Pieces pieces, bool accessoriesInPlace, NodeRows& rows,
              TreeCasts& casts) {
    for (CObject* child : ChildrenOf(object)) {
        const auto* node = casts.node(child);
        if (!node) continue;
        switch (node->GetKind()) {
            case PV_STEEL:
                if (auto* row = casts.steel(child)) rows.steel.push_back({SteelValues(*row), pieces});
                break;
            case PV_BOLT:
                if (auto* row = casts.bolt(child)) rows.bolt.push_back({BoltValues(*row), pieces});
                break;
            case PV_CALITEM:
                // Weights and surface areas are summed anew from the steel rows.
                if (auto* row = casts.calcItem(child); row && row->GetCalItem() == kExposedArea)
                    rows.calc.push_back(
                        {row->GetCalItem(), row->GetFormula(), row->GetUnit(), row->GetQuantity(), pieces});
                break;
            case PV_PICCOM:
            case PV_USERCOM: ++rows.misplaced; break;
            case PV_ACCPICCOM:
                if (!accessoriesInPlace) {
                    ++rows.misplaced;
                } else if (const auto* component = casts.component(node)) {
                    Pieces accessoryPieces = 0;
                    if (!MEMBERMODEL::MultiplyPieces(pieces, node->GetCount(), accessoryPieces)) return false;
                    rows.accessories.push_back({node, accessoryPieces, component->GetAttName(), nullptr});
                }
                break;
            default: {
                Pieces folderPieces = 0;
                if (!MEMBERMODEL::MultiplyPieces(pieces, node->GetCount(), folderPieces) ||
                    !ReadRows(*node, folderPieces, accessoriesInPlace, rows, casts))
                    return false;
                break;
            }
        }
    }
    return true;
}

// Tells the entries found out of place below a node, once for each instance that bills
// its rows.
void ReportMisplaced(const NodeRows& from) {
    for (int k = 0; k < from.misplaced; ++k) ReportTreeProblem(kMalformedTree);
}

// Whether a row of count pieces read with pieces of folders, billed with multiplier,
// stands for no more pieces than a bill counts.
bool Counted(Pieces multiplier, Pieces pieces, int count) {
    Pieces product = 0;
    return MEMBERMODEL::MultiplyPieces(multiplier, pieces, product) &&
           MEMBERMODEL::MultiplyPieces(product, count, product);
}

// Appends the steel and bolt rows of an instance or accessory made from the rows read for
// its node, each standing for multiplier times its pieces. False (with some rows
// appended) when a row's pieces pass what a bill counts.
bool BillRows(const NodeRows& from, Pieces multiplier, const InstanceTexts& texts, const CString& handle,
              const CString* accessoryName, std::pmr::vector<CSteelItem>& steel, std::pmr::vector<CBoltItem>& bolt) {
    for (const auto& row : from.steel) {
        if (!Counted(multiplier, row.pieces, row.values.count)) return false;
        steel.emplace_back(texts, row.values, handle, multiplier * row.pieces, accessoryName);
    }
    for (const auto& row : from.bolt) {
        if (!Counted(multiplier, row.pieces, row.values.count)) return false;
        bolt.emplace_back(texts, row.values, handle, multiplier * row.pieces);
    }
    // The calculation rows are billed with the same pieces when the item is summed.
    for (const auto& row : from.calc)
        if (!Counted(multiplier, row.pieces, 1)) return false;
    return true;
}

CStringArray ListOf(const MEMBERMODEL::IComponent& component,
                    void (MEMBERMODEL::IComponent::*list)(CStringArray*) const) {
    CStringArray texts;
    (component.*list)(&texts);
    return texts;
}

template <class Row>
void AddRows(const std::pmr::vector<Row>& rows, std::vector<const IRecordItem*>& out) {
    for (const Row& row : rows) out.push_back(&row);
}

}  // namespace

void ReportTreeProblem(const CString& text) { AfxMessageBox(text, MB_OK); }

ComponentItems::ComponentItems(std::unique_ptr<ComponentLists> lists, std::size_t instances, KindRulesBook* kindRules,
                               std::pmr::memory_resource* pool)
    : lists_(std::move(lists)), kindRules_(kindRules), steel_(pool), bolt_(pool), calc_(pool) {
    instances_.reserve(instances);
}

std::span<const AccessoryBill> ComponentItems::AccessoriesOf(const Instance& instance) const {
    return {accessories_.data() + instance.firstAccessory, instance.accessoryCount};
}

// The instance lists hold one entry per accessory in the order of the accessory
// components below the member, so each entry bills the component at its own place,
// whatever the names: two nodes of one name (a beam's end plates on columns of
// different flanges) each bill their own plates and bolts. Where a damaged file's lists
// and components differ in number, an entry takes the first component of its name that
// no other entry of the instance took; one that finds none bills nothing, so no
// component is billed twice for one instance.
bool ComponentItems::FindAccessorySources(std::span<AccessoryBill> accessories, Pieces multiplier, TreeCasts& casts) {
    std::vector<NodeRows::Accessory>& found = rows_.accessories;
    const auto bill = [&](AccessoryBill& accessory, NodeRows::Accessory& component) {
        if (!component.rows) {
            component.rows = std::make_unique<NodeRows>();
            if (!ReadRows(*component.node, 1, false, *component.rows, casts)) return false;
        }
        ReportMisplaced(*component.rows);
        accessory.source = component.rows.get();
        return MEMBERMODEL::MultiplyPieces(multiplier, component.pieces, accessory.multiplier);
    };
    if (accessories.size() == found.size()) {
        for (std::size_t j = 0; j < found.size(); ++j)
            if (!bill(accessories[j], found[j])) return false;
        return true;
    }
    std::vector<bool> taken(found.size(), false);
    for (AccessoryBill& accessory : accessories) {
        for (std::size_t k = 0; k < found.size(); ++k) {
            if (taken[k] || found[k].name != *accessory.name) continue;
            taken[k] = true;
            if (!bill(accessory, found[k])) return false;
            break;
        }
    }
    return true;
}

bool ComponentItems::AddInstance(const InstanceTexts& texts, Pieces multiplier,
                                 std::span<const AccessoryBill> accessories, TreeCasts& casts) {
    assert(instances_.size() < instances_.capacity());
    const Instance& instance =
        instances_.emplace_back(Instance{texts, multiplier, static_cast<std::uint32_t>(accessories_.size()),
                                         static_cast<std::uint32_t>(accessories.size())});
    ReportMisplaced(rows_);
    if (!BillRows(rows_, multiplier, instance.texts, *instance.texts.handle, nullptr, steel_, bolt_)) return false;
    accessories_.insert(accessories_.end(), accessories.begin(), accessories.end());
    const std::span<AccessoryBill> own(accessories_.data() + instance.firstAccessory, instance.accessoryCount);
    if (!FindAccessorySources(own, multiplier, casts)) return false;
    for (const AccessoryBill& accessory : own) {
        if (accessory.source && !BillRows(*accessory.source, accessory.multiplier, instance.texts, *accessory.handle,
                                          accessory.name, steel_, bolt_))
            return false;
    }
    // The instances of a component mostly bill alike: room for all of them as the first bills.
    if (instances_.size() == 1) {
        steel_.reserve(steel_.size() * instances_.capacity());
        bolt_.reserve(bolt_.size() * instances_.capacity());
    }
    return true;
}

void ComponentItems::Collect(int rowKind, std::vector<const IRecordItem*>& out) {
    switch (rowKind) {
        case 0:
            SummariseOnce();
            AddRows(calc_, out);
            break;
        case 1: AddRows(steel_, out); break;
        case 2: AddRows(bolt_, out); break;
        default: break;
    }
}

CComItemList::~CComItemList() {
    // The pool gives back the memory of the items and their lists at once.
    for (ComponentItems* items : components_) std::destroy_at(items);
}

ComponentItems& CComItemList::AddComponent(std::unique_ptr<ComponentLists> lists, std::size_t instances,
                                           KindRulesBook* kindRules) {
    std::pmr::polymorphic_allocator<ComponentItems> allocator(&pool_);
    ComponentItems* items = allocator.allocate(1);
    std::construct_at(items, std::move(lists), instances, kindRules, &pool_);
    components_.push_back(items);
    return *items;
}

void CComItemList::DropLast() {
    if (components_.empty()) return;
    // The pool keeps the memory until the list goes.
    std::destroy_at(components_.back());
    components_.pop_back();
}

void CComItemList::Collect(int rowKind, std::vector<const IRecordItem*>& out) {
    for (ComponentItems* items : components_) items->Collect(rowKind, out);
}

std::size_t CComItemList::size() const {
    std::size_t count = 0;
    for (const ComponentItems* items : components_) count += items->InstanceCount();
    return count;
}

std::optional<std::vector<Pieces>> InstanceMultipliers(int count, Pieces componentPieces,
                                                       const std::vector<Pieces>& instancePieces,
                                                       Pieces nodeMultiplier) {
    std::vector<Pieces> multipliers;
    if (count <= 0) return multipliers;
    const bool ownCountsFit =
        static_cast<int>(instancePieces.size()) == count &&
        std::accumulate(instancePieces.begin(), instancePieces.end(), Pieces{0}) == componentPieces;
    if (ownCountsFit) {
        for (Pieces pieces : instancePieces) {
            if (!MEMBERMODEL::MultiplyPieces(nodeMultiplier, pieces, multipliers.emplace_back())) return std::nullopt;
        }
        return multipliers;
    }
    Pieces total = 0;
    if (!MEMBERMODEL::MultiplyPieces(nodeMultiplier, componentPieces, total)) return std::nullopt;
    for (int k = 0; k < count; ++k) multipliers.push_back(total / count + (k < total % count ? 1 : 0));
    return multipliers;
}

// The entries of the component's instance lists, read where it keeps them, else from
// copies of its lists kept in lists.
void ReadInstanceEntries(const MEMBERMODEL::IComponent& component, ComponentLists& lists) {
    if (component.AppendInstanceEntries(lists.entries)) return;
    const CStringArray names = ListOf(component, &MEMBERMODEL::IComponent::AppendAttName);
    lists.positions = ListOf(component, &MEMBERMODEL::IComponent::GetPicPosition);
    lists.handles = ListOf(component, &MEMBERMODEL::IComponent::GetPicHandle);
    const INT_PTR count = std::min({names.GetSize(), lists.positions.GetSize(), lists.handles.GetSize()});
    for (INT_PTR i = 0; i < count; ++i)
        lists.entries.push_back({lists.attNames.emplace_back(names[i]).view(), &lists.positions[i], &lists.handles[i]});
}

void MakeComItems(const MEMBERMODEL::IComponent& component, const MEMBERMODEL::IObBase& object, const PlaceTexts& place,
                  Pieces nodeMultiplier, CComItemList& out, KindRulesBook* kindRules) {
    auto read = std::make_unique<ComponentLists>();
    ReadInstanceEntries(component, *read);
    const int instances = component.GetPieceCount();
    const int accessories = component.GetAccCount();
    if (instances <= 0 || accessories < 0) return;
    const std::size_t needed = static_cast<std::size_t>(instances) * static_cast<std::size_t>(accessories + 1);
    if (read->entries.size() < needed) {
        ReportTreeProblem("结果文件中构件“" + object.GetName() + "”的实例记录不全，该构件不计入报表!");
        return;
    }
    CUIntArray pieces;
    component.GetInstanceCounts(&pieces);
    std::vector<Pieces> instancePieces;
    for (UINT count : pieces) instancePieces.push_back(count);
    const std::optional<std::vector<Pieces>> multipliers =
        InstanceMultipliers(instances, object.GetCount(), instancePieces, nodeMultiplier);
    const auto refuse = [&] { ReportTreeProblem(MEMBERMODEL::TooManyPiecesText(object.GetName())); };
    if (!multipliers) return refuse();

    // The items read their texts where the component's lists keep them.
    ComponentItems& items = out.AddComponent(std::move(read), static_cast<std::size_t>(instances), kindRules);
    ComponentLists& lists = items.Lists();
    component.GetPicText(&lists.sizeText, 1);
    const bool graphic = component.IsGraphic();
    if (!graphic) lists.guid = object.GetGUID();
    // The instances bill the same rows: they are read from the tree once.
    TreeCasts casts;
    const auto drop = [&] {
        out.DropLast();
        refuse();
    };
    if (!ReadRows(object, 1, true, items.Rows(), casts)) return drop();
    // The instances of a component mostly bear the same names: an instance whose name
    // equals the one before's reads that one's text, so that the names are made once
    // and readers who work on a name once per text (by its address) do so once for all.
    std::vector<const CString*> lastNames(static_cast<std::size_t>(accessories) + 1, nullptr);
    const auto nameOf = [&](std::size_t i, int j) {
        const CString*& last = lastNames[static_cast<std::size_t>(j)];
        const std::string_view name = lists.entries[i + static_cast<std::size_t>(j)].attName;
        if (!last || last->view() != name) last = &lists.attNames.emplace_back(name);
        return last;
    };
    // Likewise an instance whose position equals the one before's reads that one's
    // text: the bills order and count their records by positions, and equal texts at
    // one address are found equal without reading their bytes.
    const CString* lastPosition = nullptr;
    const auto positionOf = [&](const CString* position) {
        if (!lastPosition || !(*lastPosition == *position)) lastPosition = position;
        return lastPosition;
    };
    std::vector<AccessoryBill> instanceAccessories(static_cast<std::size_t>(accessories));
    for (int k = 0; k < instances; ++k) {
        const std::size_t i = static_cast<std::size_t>(k) * static_cast<std::size_t>(accessories + 1);
        const MEMBERMODEL::IComponent::InstanceEntry& own = lists.entries[i];
        const InstanceTexts texts{&place.floor,
                                  &place.largeClass,
                                  &place.smallClass,
                                  nameOf(i, 0),
                                  positionOf(own.position),
                                  &lists.sizeText,
                                  graphic ? own.handle : &lists.guid};
        for (int j = 1; j <= accessories; ++j)
            instanceAccessories[static_cast<std::size_t>(j - 1)] = {
                nameOf(i, j), lists.entries[i + static_cast<std::size_t>(j)].handle};
        if (!items.AddInstance(texts, (*multipliers)[static_cast<size_t>(k)], instanceAccessories, casts))
            return drop();
    }
}

}  // namespace sheetassist
