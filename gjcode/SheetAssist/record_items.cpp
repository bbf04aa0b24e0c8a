#include "record_items.h"

#include <utility>

#include "MemberModel/ResultQuery.h"
#include "PvProfiles/SectionKinds.h"
#include "SteelSystem.h"
#include "mfc/number_text.h"

IRecordItem::~IRecordItem() = default;

namespace sheetassist {
namespace {

void AppendOwnerTexts(CStringArray& out, const ComponentTexts& owner) {
    out.Add(owner.floor);
    out.Add(owner.largeClass);
    out.Add(owner.smallClass);
    out.Add(owner.attName);
    out.Add(owner.position);
    out.Add(owner.sizeText);
    out.Add(owner.handle);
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

CSteelItem::CSteelItem(const ComponentTexts& owner, const MEMBERMODEL::ISteelMaterial& row, const CString& handle,
                       int multiplier, const CString* accessoryName)
    : CRecordBase(owner),
      sectionKind_(row.GetSecType()),
      sectionSize_(row.GetSecSize()),
      grade_(row.GetMaterial()),
      rowName_(row.GetRemark()),
      count_(row.GetNum()),
      length_(row.GetLength()),
      weight_(row.GetTotalWeight()),
      area_(row.GetTotalArea()),
      method_(row.GetSourceTag()),
      handle_(&handle),
      multiplier_(multiplier),
      accessoryName_(accessoryName) {
    row.GetExtraValue(&partName_, 0);
}

int CSteelItem::GetFields(CStringArray& out) const {
    AppendOwnerTexts(out, *owner_);
    out.Add(partName_);
    out.Add(GetSecTypeAttName(static_cast<secTypeAttdId>(sectionKind_)));
    out.Add(sectionSize_);
    out.Add(SteelSystem::TextOf(SteelSystem::kMaterials, grade_));
    out.Add(rowName_);
    out.Add(pv::mfc::IntegerText(multiplier_ * count_));
    out.Add(pv::mfc::FixedText(length_, 3));
    out.Add(pv::mfc::FixedText(multiplier_ * weight_, 3));
    out.Add(pv::mfc::FixedText(multiplier_ * area_, 3));
    out.Add(MethodText(method_));
    out.Add(*handle_);
    out.Add(accessoryName_ ? *accessoryName_ : CString());
    return 1;
}

CBoltItem::CBoltItem(const ComponentTexts& owner, const MEMBERMODEL::IBoltMaterial& row, const CString& handle,
                     int multiplier)
    : CRecordBase(owner),
      material_(row.GetMaterial()),
      boltKind_(row.GetBoltType()),
      boltGrade_(row.GetBoltGrade()),
      diameter_(row.GetDiameter()),
      length_(row.GetLength()),
      count_(row.GetNum()),
      method_(row.GetSourceTag()),
      handle_(&handle),
      multiplier_(multiplier) {}

int CBoltItem::GetFields(CStringArray& out) const {
    AppendOwnerTexts(out, *owner_);
    out.Add(SteelSystem::TextOf(SteelSystem::kMaterials, material_));
    out.Add(SteelSystem::TextOf(SteelSystem::kBoltTypes, boltKind_));
    out.Add(SteelSystem::TextOf(SteelSystem::kBoltGrades, boltGrade_));
    out.Add(pv::mfc::FixedText(diameter_, 3));
    out.Add(pv::mfc::FixedText(length_, 3));
    // No pieces print as an empty quantity.
    const int pieces = multiplier_ * count_;
    out.Add(pieces == 0 ? CString() : pv::mfc::IntegerText(pieces));
    out.Add(MethodText(method_));
    out.Add(*handle_);
    return 1;
}

CCalItem::CCalItem(const ComponentTexts& owner, const CString& handle, CString itemName, CString formula,
                   CString unit, double quantity, int multiplier)
    : CRecordBase(owner),
      handle_(&handle),
      itemName_(std::move(itemName)),
      formula_(std::move(formula)),
      unit_(std::move(unit)),
      quantity_(quantity),
      multiplier_(multiplier) {}

int CCalItem::GetFields(CStringArray& out) const {
    out.Add(owner_->floor);
    out.Add(owner_->largeClass);
    out.Add(owner_->smallClass);
    out.Add(itemName_);
    out.Add(owner_->attName);
    out.Add(owner_->position);
    out.Add(owner_->sizeText);
    out.Add(*handle_);
    out.Add(formula_);
    out.Add(unit_);
    // A row copied from the tree stands for one piece of each of its item's pieces.
    out.Add(pv::mfc::FixedText(multiplier_ * quantity_, 3));
    return 1;
}

}  // namespace sheetassist
