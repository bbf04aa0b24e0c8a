/*
 * Adds a size to a section type of the steel catalogue, and copies a member item so that it uses a
 * size by name. The name AddUserSize returns, leading blank included, can go to ItemWithSection
 * with the same kind. Both report failure through Refuse, whose empty string is what callers test
 * for.
 */
#include "user_section.h"

#include <cstdio>
#include <memory>

#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"

namespace pv::bench {

namespace {

CString Refuse(const char* what) {
    std::fprintf(stderr, "A user's section: %s\n", what);
    return CString();
}

struct SizeDeleter {
    void operator()(PvSteelSec* size) const { PvSteelSecType::DeleteSteelSec(size); }
};

CString TypeName(const PvSteelSecType& type) {
    CString name;
    type.GetSecTypeName(name);
    return name;
}

}  // namespace

CString AddUserSize(secTypeAttdId kind, const std::vector<double>& values) {
    PvSteelSecType* type = nullptr;
    if (!PvSteelSecMgr::GetSecTypeFromEnum(kind, type) || !type->IsAllowAddSecSize())
        return Refuse("the catalogue has no type of that kind that takes sizes");
    // Values are matched to parameters by position alone, value i going to the type's i-th
    // parameter name, so the counts must agree.
    if (static_cast<int>(values.size()) != type->GetParamTableCount(PvSteelSecType::VisibleTable))
        return Refuse("the values do not match the type's parameters");

    PvSteelSec* made = nullptr;
    PvSteelSecType::NewSteelSec(made);
    std::unique_ptr<PvSteelSec, SizeDeleter> size(made);
    PvSectionID id;
    id.SetSecTypeID(type->TypeID());
    size->SetSectionID(id);
    for (size_t i = 0; i < values.size(); ++i) {
        CString parameter;
        if (values[i] <= 0 || !type->GetParamName(static_cast<int>(i), parameter))
            return Refuse("a value is not positive");
        size->SetParamValue(parameter, values[i]);
    }
    // Looked up before naming and inserting, so equal values give back the existing size's name
    // and the catalogue is neither changed nor saved.
    PvSectionID same;
    if (PvSteelSecMgr::GetSameParamValueSecID(*size, same)) {
        PvSteelSec* existing = nullptr;
        return type->GetSecSize(same.GetSecSizeID(), existing) ? existing->SizeName() : Refuse("a size is lost");
    }
    type->GenSecSizeName(*size);
    // A leading blank tells a user's size from the catalogue's own.
    const CString name = " " + size->SizeName();
    size->SetSizeName(name);
    if (!type->InsertSecSize(size.get())) return Refuse("the type refuses the size");
    // The type keeps the size once it is inserted; releasing it earlier would leak it on a
    // refusal, and not releasing it would delete a size still in use.
    size.release();
    if (!PvSteelSecMgr::Save()) return Refuse("the catalogue is not saved");
    return name;
}

CString ItemWithSection(const CString& source, const CString& name, secTypeAttdId kind, const CString& sizeName) {
    PvSteelSecType* type = nullptr;
    if (!PvSteelSecMgr::GetSecTypeFromEnum(kind, type)) return Refuse("the catalogue has no type of that kind");
    const int slash = source.ReverseFind('\\');
    if (slash < 0) return Refuse("the source item has no folder");
    const CString folder = source.Left(slash);
    const CString copied = CIAttData::Copy(source, folder, name);
    if (copied.IsEmpty()) return Refuse("the item cannot be copied");
    // Built from the name Copy returns, which may differ from the one asked for: source "a\b\c"
    // copied as "d" gives "a\b\d".
    const CString item = folder + "\\" + copied;
    if (!CInterItem::SetAttVal(item, "AM_SectType", TypeName(*type)) ||
        !CInterItem::SetAttVal(item, "AM_SectSize", sizeName))
        return Refuse("the item's section cannot be set");
    return item;
}

}  // namespace pv::bench
