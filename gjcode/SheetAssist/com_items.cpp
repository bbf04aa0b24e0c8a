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
// not below an accessory) and counted as out of place elsewhere.
void ReadRows(const MEMBERMODEL::IObBase& object, int pieces, bool accessoriesInPlace, NodeRows& rows,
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
                    rows.accessories.push_back({node, pieces * node->GetCount(), component->GetAttName(), nullptr});
                }
                break;
            default: ReadRows(*node, pieces * node->GetCount(), accessoriesInPlace, rows, casts); break;
        }
    }
}

// Tells the entries found out of place below a node, once for each instance that bills
// its rows.
void ReportMisplaced(const NodeRows& from) {
    for (int k = 0; k < from.misplaced; ++k) ReportTreeProblem(kMalformedTree);
}

// Appends the steel and bolt rows of an instance or accessory made from the rows read for
// its node, each standing for multiplier times its pieces.
void BillRows(const NodeRows& from, int multiplier, const InstanceTexts& texts, const CString& handle,
              const CString* accessoryName, std::pmr::vector<CSteelItem>& steel, std::pmr::vector<CBoltItem>& bolt) {
    for (const auto& row : from.steel)
        steel.emplace_back(texts, row.values, handle, multiplier * row.pieces, accessoryName);
    for (const auto& row : from.bolt) bolt.emplace_back(texts, row.values, handle, multiplier * row.pieces);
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

void ComponentItems::AddInstance(const InstanceTexts& texts, int multiplier, std::span<const AccessoryBill> accessories,
                                 TreeCasts& casts) {
    assert(instances_.size() < instances_.capacity());
    const Instance& instance =
        instances_.emplace_back(Instance{texts, multiplier, static_cast<std::uint32_t>(accessories_.size()),
                                         static_cast<std::uint32_t>(accessories.size())});
    ReportMisplaced(rows_);
    BillRows(rows_, multiplier, instance.texts, *instance.texts.handle, nullptr, steel_, bolt_);
    accessories_.insert(accessories_.end(), accessories.begin(), accessories.end());
    const std::span<AccessoryBill> own(accessories_.data() + instance.firstAccessory, instance.accessoryCount);
    // Each accessory bills the rows of the first accessory component of its name.
    for (NodeRows::Accessory& found : rows_.accessories) {
        for (AccessoryBill& accessory : own) {
            if (accessory.source || *accessory.name != found.name) continue;
            if (!found.rows) {
                found.rows = std::make_unique<NodeRows>();
                ReadRows(*found.node, 1, false, *found.rows, casts);
            }
            ReportMisplaced(*found.rows);
            accessory.source = found.rows.get();
            accessory.multiplier = multiplier * found.pieces;
        }
    }
    for (const AccessoryBill& accessory : own) {
        if (accessory.source)
            BillRows(*accessory.source, accessory.multiplier, instance.texts, *accessory.handle, accessory.name, steel_,
                     bolt_);
    }
    // The instances of a component mostly bill alike: room for all of them as the first bills.
    if (instances_.size() == 1) {
        steel_.reserve(steel_.size() * instances_.capacity());
        bolt_.reserve(bolt_.size() * instances_.capacity());
    }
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

void CComItemList::Collect(int rowKind, std::vector<const IRecordItem*>& out) {
    for (ComponentItems* items : components_) items->Collect(rowKind, out);
}

std::size_t CComItemList::size() const {
    std::size_t count = 0;
    for (const ComponentItems* items : components_) count += items->InstanceCount();
    return count;
}

std::vector<int> InstanceMultipliers(int count, int componentPieces, const std::vector<int>& instancePieces,
                                     int nodeMultiplier) {
    std::vector<int> multipliers;
    if (count <= 0) return multipliers;
    const bool ownCountsFit = static_cast<int>(instancePieces.size()) == count &&
                              std::accumulate(instancePieces.begin(), instancePieces.end(), 0) == componentPieces;
    if (ownCountsFit) {
        for (int pieces : instancePieces) multipliers.push_back(nodeMultiplier * pieces);
        return multipliers;
    }
    const int total = nodeMultiplier * componentPieces;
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
                  int nodeMultiplier, CComItemList& out, KindRulesBook* kindRules) {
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
    std::vector<int> instancePieces;
    for (UINT count : pieces) instancePieces.push_back(static_cast<int>(count));
    const std::vector<int> multipliers =
        InstanceMultipliers(instances, object.GetCount(), instancePieces, nodeMultiplier);

    // The items read their texts where the component's lists keep them.
    ComponentItems& items = out.AddComponent(std::move(read), static_cast<std::size_t>(instances), kindRules);
    ComponentLists& lists = items.Lists();
    component.GetPicText(&lists.sizeText, 1);
    const bool graphic = component.IsGraphic();
    if (!graphic) lists.guid = object.GetGUID();
    // The instances bill the same rows: they are read from the tree once.
    TreeCasts casts;
    ReadRows(object, 1, true, items.Rows(), casts);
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
        items.AddInstance(texts, multipliers[static_cast<size_t>(k)], instanceAccessories, casts);
    }
}

}  // namespace sheetassist
