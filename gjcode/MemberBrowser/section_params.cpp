#include "section_params.h"

#include <memory>

#include "director/plate_params.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "section_helpers.h"

namespace memberbrowser {

namespace {

const PvSteelSec* CatalogueSize(const CString& kindName, const CString& sizeText) {
    const int code = SectionKindCode(kindName);
    PvSteelSecType* type = nullptr;
    if (code < 0 || !PvSteelSecMgr::GetSecTypeFromEnum(static_cast<secTypeAttdId>(code), type) || type == nullptr)
        return nullptr;
    const PvSteelSec* size = nullptr;
    for (bool more = type->GetFirstSecSize(size); more && size != nullptr; more = type->GetNextSecSize(*size, size)) {
        if (PvSteelSec::ShownSizeName(size->SizeName()) == PvSteelSec::ShownSizeName(sizeText)) return size;
    }
    return nullptr;
}

}  // namespace

void SectionParams(const CString& kindName, const CString& sizeText, CStringArray& pairs) {
    // Plates read their parameters from the size text, with the fallbacks the
    // parameter input writes back.
    if (PlateSectionParams(kindName, sizeText, pairs)) return;
    const PvSteelSec* size = CatalogueSize(kindName, sizeText);
    if (size == nullptr) return;
    CStringArray* all = nullptr;
    size->GetAllKeyValuePair(all);
    const std::unique_ptr<CStringArray> owned(all);
    if (all) pairs.Append(*all);
}

}  // namespace memberbrowser
