#include "record_items.h"

#include "MemberModel/ResultQuery.h"
#include "PvProfiles/SectionKinds.h"
#include "SteelSystem.h"
#include "mfc/number_text.h"

IRecordItem::~IRecordItem() = default;

namespace sheetassist {
namespace {

void FillOwnerTexts(std::array<CString, 10>& texts, const ComponentTexts& owner) {
    texts[0] = owner.floor;
    texts[1] = owner.largeClass;
    texts[2] = owner.smallClass;
    texts[3] = owner.attName;
    texts[4] = owner.position;
    texts[5] = owner.sizeText;
    texts[6] = owner.handle;
}

void AppendTexts(CStringArray& out, const std::array<CString, 10>& texts) {
    for (const CString& text : texts) out.Add(text);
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
                       int multiplier, const CString& accessoryName)
    : gradeName_(SteelSystem::TextOf(SteelSystem::kMaterials, row.GetMaterial())),
      rowName_(row.GetRemark()),
      count_(row.GetNum()),
      length_(row.GetLength()),
      weight_(row.GetTotalWeight()),
      area_(row.GetTotalArea()),
      method_(row.GetSourceTag()),
      handle_(handle),
      multiplier_(multiplier),
      accessoryName_(accessoryName) {
    FillOwnerTexts(texts_, owner);
    CString partName;
    row.GetExtraValue(&partName, 0);
    texts_[7] = partName;
    texts_[8] = GetSecTypeAttName(static_cast<secTypeAttdId>(row.GetSecType()));
    texts_[9] = row.GetSecSize();
}

int CSteelItem::GetFields(CStringArray& out) const {
    AppendTexts(out, texts_);
    out.Add(gradeName_);
    out.Add(rowName_);
    out.Add(pv::mfc::IntegerText(multiplier_ * count_));
    out.Add(pv::mfc::FixedText(length_, 3));
    out.Add(pv::mfc::FixedText(multiplier_ * weight_, 3));
    out.Add(pv::mfc::FixedText(multiplier_ * area_, 3));
    out.Add(MethodText(method_));
    out.Add(handle_);
    out.Add(accessoryName_);
    return 1;
}

CBoltItem::CBoltItem(const ComponentTexts& owner, const MEMBERMODEL::IBoltMaterial& row, const CString& handle,
                     int multiplier)
    : diameter_(row.GetDiameter()),
      length_(row.GetLength()),
      count_(row.GetNum()),
      method_(row.GetSourceTag()),
      handle_(handle),
      multiplier_(multiplier) {
    FillOwnerTexts(texts_, owner);
    texts_[7] = SteelSystem::TextOf(SteelSystem::kMaterials, row.GetMaterial());
    texts_[8] = SteelSystem::TextOf(SteelSystem::kBoltTypes, row.GetBoltType());
    texts_[9] = SteelSystem::TextOf(SteelSystem::kBoltGrades, row.GetBoltGrade());
}

int CBoltItem::GetFields(CStringArray& out) const {
    AppendTexts(out, texts_);
    out.Add(pv::mfc::FixedText(diameter_, 3));
    out.Add(pv::mfc::FixedText(length_, 3));
    // No pieces print as an empty quantity.
    const int pieces = multiplier_ * count_;
    out.Add(pieces == 0 ? CString() : pv::mfc::IntegerText(pieces));
    out.Add(MethodText(method_));
    out.Add(handle_);
    return 1;
}

CCalItem::CCalItem(const ComponentTexts& owner, const CString& itemName, const CString& formula,
                   const CString& unit, double quantity, int multiplier)
    : quantity_(quantity), multiplier_(multiplier) {
    texts_[0] = owner.floor;
    texts_[1] = owner.largeClass;
    texts_[2] = owner.smallClass;
    texts_[3] = itemName;
    texts_[4] = owner.attName;
    texts_[5] = owner.position;
    texts_[6] = owner.sizeText;
    texts_[7] = owner.handle;
    texts_[8] = formula;
    texts_[9] = unit;
}

int CCalItem::GetFields(CStringArray& out) const {
    AppendTexts(out, texts_);
    // A row copied from the tree stands for one piece of each of its item's pieces.
    out.Add(pv::mfc::FixedText(multiplier_ * quantity_, 3));
    return 1;
}

}  // namespace sheetassist
