// The section type's record in the catalogue file: id, texts, the two parameter
// tables (each written from its last entry to its first), the size slots with a
// presence byte each, and the flags.
#include "PvProfiles/SteelSecType.h"

#include <algorithm>

#include "mfc/archive.h"

namespace {

void SaveOptionalText(CArchive& ar, const std::optional<CString>& text) { ar << (text ? *text : CString()); }

}  // namespace

void PvSteelSecType::SaveParamTable(CArchive& ar, const ParamTable& table) {
    ar << static_cast<DWORD>(table.size());
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        ar << (*entry)->strParamKey << (*entry)->strParamShow;
    }
}

void PvSteelSecType::LoadParamTable(CArchive& ar, ParamTable& table) {
    DWORD count = 0;
    ar >> count;
    table.clear();
    // Entries are read one by one, so a damaged count ends at the archive's end of
    // file instead of reserving room for it.
    for (DWORD read = 0; read < count; ++read) {
        auto entry = std::make_unique<_param>();
        ar >> entry->strParamKey >> entry->strParamShow;
        table.push_back(std::move(entry));
    }
    // Written last entry first.
    std::reverse(table.begin(), table.end());
}

bool PvSteelSecType::Save(CArchive& ar) const {
    m_typeId.Save(ar);
    SaveOptionalText(ar, m_pszTypeName);
    SaveOptionalText(ar, m_pszPicName);
    SaveOptionalText(ar, m_pszPreName);
    SaveParamTable(ar, m_visibleParams);
    SaveParamTable(ar, m_hiddenParams);
    ar << static_cast<DWORD>(m_secSizes.size());
    for (const auto& size : m_secSizes) {
        ar << static_cast<BYTE>(size ? 1 : 0);
        if (size) size->Save(ar);
    }
    ar << static_cast<WORD>(m_wTypeFlags);
    return true;
}

bool PvSteelSecType::Load(CArchive& ar) {
    Clear();
    m_typeId.Load(ar);
    CString text;
    ar >> text;
    if (!text.IsEmpty()) m_pszTypeName = text;  // a type name is never empty
    ar >> text;
    m_pszPicName = text;
    ar >> text;
    m_pszPreName = text;
    LoadParamTable(ar, m_visibleParams);
    LoadParamTable(ar, m_hiddenParams);
    DWORD slotCount = 0;
    ar >> slotCount;
    // Slots are added as they are read (each costs at least its presence byte), so
    // a damaged count ends at the archive's end of file.
    for (DWORD slot = 0; slot < slotCount; ++slot) {
        BYTE present = 0;
        ar >> present;
        if (present == 0) continue;
        auto size = std::make_unique<PvSteelSec>();
        size->Load(ar);
        const short sizeId = size->SectionID().GetSecSizeID();
        // A size whose id does not fit the slot list is dropped.
        if (sizeId < 0 || static_cast<DWORD>(sizeId) >= slotCount) continue;
        const auto position = static_cast<std::size_t>(sizeId);
        if (position >= m_secSizes.size()) m_secSizes.resize(position + 1);
        m_secSizes[position] = std::move(size);
    }
    m_secSizes.resize(slotCount);
    WORD flags = 0;
    ar >> flags;
    m_wTypeFlags = flags;
    return true;
}
