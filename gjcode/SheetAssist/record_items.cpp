/*
 * Renders steel, bolt and calculation rows, first as facts and then as lists of texts. The value
 * structs read a tree row once, and the row objects add only a multiplier and addresses of texts
 * kept elsewhere. GetFacts joins these and scales the figures; GetFields formats its result and
 * appends the texts in a fixed order, without clearing the list it is given. The owner and the
 * texts pointed to must therefore outlive both the row and the facts taken from it.
 */
#include "record_items.h"

#include <span>
#include <utility>

#include "MemberModel/ResultQuery.h"
#include "PvProfiles/SectionKinds.h"
#include "SteelSystem.h"
#include "mfc/number_text.h"

IRecordItem::~IRecordItem() = default;

namespace sheetassist {
namespace {

// The name of a section kind, as GetSecTypeAttName gives it, without making a text.
const char* SectionKindName(int code) {
    const std::span<const SecKindEntry> kinds = GetSecKindTable();
    for (const SecKindEntry& kind : kinds)
        if (kind.code == static_cast<secTypeAttdId>(code)) return kind.name;
    // A code the table does not list takes the name of the first entry, so the table must hold at
    // least one.
    return kinds.front().name;
}

// The empty text is static because the result is a reference that has to stay valid after the
// call.
const CString& TextOr(const CString* text) {
    static const CString kNone;
    return text ? *text : kNone;
}

// These fill the first seven places of steel and bolt rows, so a text added here shifts the ones
// that follow in both.
void AppendOwnerTexts(CStringArray& out, const RowFacts& facts) {
    out.Add(*facts.floor);
    out.Add(*facts.largeClass);
    out.Add(*facts.smallClass);
    out.Add(*facts.attName);
    out.Add(*facts.position);
    out.Add(*facts.sizeText);
    out.Add(*facts.componentHandle);
}

}  // namespace

CString MethodText(int method) {
    switch (method) {
        case 0: return "单根法";
        case 1: return "构件法";
        case 2: return "图形法";
        default: return CString();
    }
}

// Only addresses are copied: the facts show the owner's texts as they are when read, not as they
// were at this call.
void CRecordBase::GetOwnerFacts(RowFacts& out) const {
    out.floor = owner_->floor;
    out.largeClass = owner_->largeClass;
    out.smallClass = owner_->smallClass;
    out.attName = owner_->attName;
    out.position = owner_->position;
    out.sizeText = owner_->sizeText;
    out.componentHandle = owner_->handle;
}

SteelValues::SteelValues(const MEMBERMODEL::ISteelMaterial& row)
    : sectionKind(row.GetSecType()),
      sectionSize(row.GetSecSize()),
      grade(row.GetMaterial()),
      rowName(row.GetRemark()),
      count(row.GetNum()),
      length(row.GetLength()),
      weight(row.GetTotalWeight()),
      area(row.GetTotalArea()),
      method(row.GetSourceTag()) {
    // The part name is handed back through a pointer, so it cannot be set in the initialiser list.
    row.GetExtraValue(&partName, 0);
}

void CSteelItem::GetFacts(RowFacts& out) const {
    GetOwnerFacts(out);
    const SteelValues& values = *values_;
    out.handle = handle_;
    out.partName = &values.partName;
    out.sectionKindName = SectionKindName(values.sectionKind);
    out.sectionSize = &values.sectionSize;
    out.material = SteelSystem::TextOf(SteelSystem::kMaterials, values.grade);
    out.rowName = &values.rowName;
    // The count enters the pieces alone; weight and area are scaled by the multiplier only. A row
    // with count 4 and weight 10 under multiplier 3 gives 12 pieces and weight 30.
    out.pieces = multiplier_ * values.count;
    out.length = values.length;
    out.weight = multiplier_ * values.weight;
    out.area = multiplier_ * values.area;
    out.method = values.method;
    out.accessoryName = accessoryName_;
}

int CSteelItem::GetFields(CStringArray& out) const {
    RowFacts facts;
    GetFacts(facts);
    AppendOwnerTexts(out, facts);
    out.Add(*facts.partName);
    out.Add(facts.sectionKindName);
    out.Add(*facts.sectionSize);
    out.Add(facts.material);
    out.Add(*facts.rowName);
    out.Add(pv::mfc::IntegerText(facts.pieces));
    out.Add(pv::mfc::FixedText(facts.length, 3));
    out.Add(pv::mfc::FixedText(facts.weight, 3));
    out.Add(pv::mfc::FixedText(facts.area, 3));
    out.Add(MethodText(facts.method));
    out.Add(*facts.handle);
    // The accessory name is null for a member's own rows; the empty text then keeps its place, so
    // a steel row has 19 texts either way.
    out.Add(TextOr(facts.accessoryName));
    return 1;
}

BoltValues::BoltValues(const MEMBERMODEL::IBoltMaterial& row)
    : material(row.GetMaterial()),
      boltKind(row.GetBoltType()),
      boltGrade(row.GetBoltGrade()),
      diameter(row.GetDiameter()),
      length(row.GetLength()),
      count(row.GetNum()),
      method(row.GetSourceTag()) {}

void CBoltItem::GetFacts(RowFacts& out) const {
    GetOwnerFacts(out);
    const BoltValues& values = *values_;
    out.handle = handle_;
    out.material = SteelSystem::TextOf(SteelSystem::kMaterials, values.material);
    out.boltKind = SteelSystem::TextOf(SteelSystem::kBoltTypes, values.boltKind);
    out.boltGrade = SteelSystem::TextOf(SteelSystem::kBoltGrades, values.boltGrade);
    // Diameter and length describe a single bolt and are not scaled; only the pieces take the
    // multiplier.
    out.diameter = values.diameter;
    out.length = values.length;
    out.pieces = multiplier_ * values.count;
    out.method = values.method;
}

int CBoltItem::GetFields(CStringArray& out) const {
    RowFacts facts;
    GetFacts(facts);
    AppendOwnerTexts(out, facts);
    out.Add(facts.material);
    out.Add(facts.boltKind);
    out.Add(facts.boltGrade);
    out.Add(pv::mfc::FixedText(facts.diameter, 3));
    out.Add(pv::mfc::FixedText(facts.length, 3));
    // No pieces print as an empty quantity.
    out.Add(facts.pieces == 0 ? CString() : pv::mfc::IntegerText(facts.pieces));
    out.Add(MethodText(facts.method));
    out.Add(*facts.handle);
    return 1;
}

// The references are kept as addresses, so a temporary passed here would dangle. SummariseInstance
// passes item names and units from static items or the tree's rows, and formulas from the stored
// summary or those rows.
CCalItem::CCalItem(const InstanceTexts& owner, const CString& handle, const CString& itemName, const CString& formula,
                   const CString& unit, double quantity, Pieces multiplier)
    : CRecordBase(owner),
      handle_(&handle),
      itemName_(&itemName),
      formula_(&formula),
      unit_(&unit),
      quantity_(quantity),
      multiplier_(multiplier) {}

// A summed row comes with its total and multiplier 1, which leaves the quantity as it is; a copied
// row of quantity 2.5 with multiplier 4 gives 10.
void CCalItem::GetFacts(RowFacts& out) const {
    GetOwnerFacts(out);
    out.handle = handle_;
    out.itemName = itemName_;
    out.formula = formula_;
    out.unit = unit_;
    // A row copied from the tree stands for one piece of each of its item's pieces.
    out.quantity = multiplier_ * quantity_;
}

// AppendOwnerTexts does not fit here: the item name goes fourth, ahead of the attribute name, and
// the eighth text is the row's own handle instead of the component's.
int CCalItem::GetFields(CStringArray& out) const {
    RowFacts facts;
    GetFacts(facts);
    out.Add(*facts.floor);
    out.Add(*facts.largeClass);
    out.Add(*facts.smallClass);
    out.Add(*facts.itemName);
    out.Add(*facts.attName);
    out.Add(*facts.position);
    out.Add(*facts.sizeText);
    out.Add(*facts.handle);
    out.Add(*facts.formula);
    out.Add(*facts.unit);
    out.Add(pv::mfc::FixedText(facts.quantity, 3));
    return 1;
}

}  // namespace sheetassist
