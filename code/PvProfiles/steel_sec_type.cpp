// The section type base: texts, flags, parameter tables and size slots.
#include "PvProfiles/SteelSecType.h"

#include <algorithm>

#include "acdbgeom/polyline.h"
#include "mfc/app.h"

// Keeps a section type's id, texts, flags, two parameter tables and list of size slots in step
// with one another. A parameter index runs through the visible table first and then, when hidden
// data is shown, through the hidden one. Inserting, renaming or removing a parameter edits a
// table, carries the change into the values of the sizes and then has their names generated again.
// A size's id is its slot position, so removed sizes leave holes that the loops here must skip.
PvSteelSecType::PvSteelSecType()
    : m_pWholeOutlines(std::make_unique<PvPolylineArray>()), m_pSplitOutlines(std::make_unique<PvPolylineArray>()) {}

// The arrays hold raw pointers, so releasing the arrays alone would leak the polylines. They are
// deleted here while both arrays still exist.
PvSteelSecType::~PvSteelSecType() {
    for (PvPolylineArray* cache : {m_pWholeOutlines.get(), m_pSplitOutlines.get()}) {
        for (AcDbPolyline* polyline : *cache) delete polyline;
    }
}

bool PvSteelSecType::GetClosedArea(short, const PvPolylineArray*&, bool) const { return false; }

void PvSteelSecType::GetWeldPlateAry(std::vector<WeldPlate>&) const {}

// Resets the texts to unset rather than empty, so their getters report failure again. The flags
// and the outline caches are not touched; Load, which starts with this call, reads the flags
// itself.
bool PvSteelSecType::Clear() {
    m_typeId.Clear();
    m_pszTypeName.reset();
    m_pszPicName.reset();
    m_pszPreName.reset();
    m_secSizes.clear();
    m_visibleParams.clear();
    m_hiddenParams.clear();
    return true;
}

// ---- Identity and texts ----

bool PvSteelSecType::GetSecTypeId(PvSecTypeID& id) const {
    id = m_typeId;
    return true;
}

// Changes the type's own id only. Sizes get their copy of it in InsertSecSize, at the moment they
// are inserted.
void PvSteelSecType::SetSecTypeId(const PvSecTypeID& id) { m_typeId = id; }

bool PvSteelSecType::SetTypeId(const PvSecTypeID& id) {
    m_typeId = id;
    return true;
}

namespace {

// Copies a text out when it was ever set; false, output untouched, otherwise.
bool CopyIfSet(const std::optional<CString>& text, CString& out) {
    if (!text) return false;
    out = *text;
    return true;
}

}  // namespace

bool PvSteelSecType::GetSecTypeName(CString& name) const { return CopyIfSet(m_pszTypeName, name); }

bool PvSteelSecType::SetSecTypeName(const CString& name) {
    // An empty name is refused and the earlier one kept. Load relies on this when it reads an
    // empty text as a name that was never set.
    if (name.IsEmpty()) return false;
    m_pszTypeName = name;
    return true;
}

bool PvSteelSecType::GetSecTypePicName(CString& name) const { return CopyIfSet(m_pszPicName, name); }

bool PvSteelSecType::SetSecTypePicName(const CString& name) {
    m_pszPicName = name;
    return true;
}

// The pointer leads into the stored text, so it must not be used after the prefix is set again or
// cleared. Null means that no prefix was set.
const char* PvSteelSecType::GetTypePreName() const { return m_pszPreName ? m_pszPreName->GetString() : nullptr; }

bool PvSteelSecType::SetTypePreName(const CString& prefix) {
    m_pszPreName = prefix;
    return true;
}

bool PvSteelSecType::OperatorFlag(bool set, std::uint16_t mask) {
    if (set) {
        m_wTypeFlags |= mask;
    } else {
        // Bits outside the mask survive: flags 0x0005 with mask 0x0004 become 0x0001. The cast is
        // there because ~ widens the mask to int.
        m_wTypeFlags &= static_cast<std::uint16_t>(~mask);
    }
    return true;
}

// ---- Parameter tables ----

int PvSteelSecType::GetParamTableCount(ParamTableLen which) const {
    const int visible = static_cast<int>(m_visibleParams.size());
    const int hidden = static_cast<int>(m_hiddenParams.size());
    switch (which) {
        // With 3 visible and 2 hidden entries this gives 5 while hidden data is shown and 3
        // otherwise, the same range of indexes that ParamAt accepts.
        case AllShown: return visible + (IsShowHideData() ? hidden : 0);
        case HiddenTable: return hidden;
        case VisibleTable: return visible;
    }
    return 0;
}

const PvSteelSecType::_param* PvSteelSecType::ParamAt(int index) const {
    if (index < 0) return nullptr;
    const auto visible = static_cast<std::size_t>(m_visibleParams.size());
    const auto position = static_cast<std::size_t>(index);
    if (position < visible) return m_visibleParams[position].get();
    // The subtraction cannot wrap, because smaller positions have already returned. With 3 visible
    // and 2 hidden entries, index 4 is hidden entry 1 and index 5 gives null.
    if (IsShowHideData() && position - visible < m_hiddenParams.size()) return m_hiddenParams[position - visible].get();
    return nullptr;
}

bool PvSteelSecType::GetParamName(int index, CString& name) const {
    const _param* entry = ParamAt(index);
    if (entry == nullptr) return false;
    name = entry->strParamKey;
    return true;
}

bool PvSteelSecType::GetShowName(int index, CString& showName) const {
    const _param* entry = ParamAt(index);
    if (entry == nullptr) return false;
    showName = entry->strParamShow;
    return true;
}

bool PvSteelSecType::IsVisibleParam(int index) const { return index < static_cast<int>(m_visibleParams.size()); }

// The table keeps ownership of the entry returned. Entries are allocated singly, so the pointer
// survives growth of the table but not removal of the entry.
const PvSteelSecType::_param* PvSteelSecType::FindParam(const ParamTable& table, const CString& name) {
    for (const auto& entry : table) {
        if (entry->strParamKey == name) return entry.get();
    }
    return nullptr;
}

void PvSteelSecType::RegenerateSizeNames() {
    for (const auto& size : m_secSizes) {
        if (size) GenSecSizeName(*size);
    }
}

bool PvSteelSecType::RefuseTakenParamName(const CString& name) const {
    bool taken = FindParam(m_visibleParams, name) != nullptr || FindParam(m_hiddenParams, name) != nullptr;
    // The sizes are searched too, since they can hold values that neither table lists, such as the
    // "X0" and "Y0" that GetSecTypeCenterPt stores.
    for (const auto& size : m_secSizes) taken = taken || (size && size->HasParam(name));
    if (!taken) return false;
    CString message;
    message.Format("已经存在%s该参数了", name.GetString());
    AfxMessageBox(message, MB_OK);
    return true;
}

bool PvSteelSecType::InsertParam(const CString& name, const CString& showName, bool visible) {
    if (RefuseTakenParamName(name)) return false;
    (visible ? m_visibleParams : m_hiddenParams).push_back(std::make_unique<_param>(_param{name, showName}));
    for (const auto& size : m_secSizes) {
        if (size) {
            // Existing sizes start with 100.0 for the new parameter, set before the name is
            // generated so that the name can take it into account.
            size->SetParamValue(name, 100.0);
            GenSecSizeName(*size);
        }
    }
    return true;
}

// Finds the entry in either table, renames it, moves it if its visibility changes, then moves each
// size's value to the new key. An unchanged name skips the check for taken names, which would
// otherwise find the entry itself and block a mere change of shown text or visibility.
bool PvSteelSecType::ModifyParam(const CString& oldName, const CString& newName, const CString& newShowName,
                                 bool visible) {
    auto findIn = [&oldName](ParamTable& table) {
        return std::find_if(table.begin(), table.end(),
                            [&oldName](const auto& entry) { return entry->strParamKey == oldName; });
    };
    ParamTable* table = &m_visibleParams;
    auto entry = findIn(m_visibleParams);
    if (entry == m_visibleParams.end()) {
        table = &m_hiddenParams;
        entry = findIn(m_hiddenParams);
        if (entry == m_hiddenParams.end()) return false;
    }
    // Another parameter's name would take that parameter's values in every size.
    if (newName != oldName && RefuseTakenParamName(newName)) return false;
    (*entry)->strParamKey = newName;
    (*entry)->strParamShow = newShowName;
    const bool wasVisible = table == &m_visibleParams;
    if (wasVisible != visible) {
        ParamTable& target = visible ? m_visibleParams : m_hiddenParams;
        // The entry goes to the end of the other table. That is a different vector, so the
        // iterator stays valid for the erase below. The texts had to be changed earlier, as the
        // moved-from pointer is null.
        target.push_back(std::move(*entry));
        table->erase(entry);
    }
    for (const auto& size : m_secSizes) {
        if (!size) continue;
        double value = 0.0;
        // Read, remove, set, in that order: with an unchanged name, removing last would delete the
        // value just set.
        size->GetParamValue(oldName, value);
        size->RemoveParamValue(oldName);
        size->SetParamValue(newName, value);
        GenSecSizeName(*size);
    }
    return true;
}

bool PvSteelSecType::RemoveParam(const CString& name) {
    // Asked before anything changes, so a cancel leaves tables and sizes as they were. Without any
    // slots there is no question.
    if (!m_secSizes.empty() && AfxMessageBox("改类型已经存在截面\n是否继续", MB_OKCANCEL) != IDOK) return false;
    for (ParamTable* table : {&m_visibleParams, &m_hiddenParams}) {
        const auto entry = std::find_if(table->begin(), table->end(),
                                        [&name](const auto& param) { return param->strParamKey == name; });
        if (entry != table->end()) {
            table->erase(entry);
            break;
        }
    }
    for (const auto& size : m_secSizes) {
        if (size) size->RemoveParamValue(name);
    }
    RegenerateSizeNames();
    return true;
}

// ---- Sizes ----

bool PvSteelSecType::NewSteelSec(PvSteelSec*& size) {
    size = new (std::nothrow) PvSteelSec;
    return size != nullptr;
}

// Only for a size that was never handed to InsertSecSize; a slot deletes its own size.
bool PvSteelSecType::DeleteSteelSec(PvSteelSec*& size) {
    delete size;
    size = nullptr;
    return true;
}

// The slot keeps ownership of the size. An id out of range and a hole both return false and leave
// the output untouched.
bool PvSteelSecType::GetSecSize(short sizeId, PvSteelSec*& size) const {
    if (sizeId < 0 || sizeId >= SlotCount() || !m_secSizes[static_cast<std::size_t>(sizeId)]) return false;
    size = m_secSizes[static_cast<std::size_t>(sizeId)].get();
    return true;
}

bool PvSteelSecType::GetFirstSecSize(const PvSteelSec*& size) const {
    for (const auto& slot : m_secSizes) {
        if (slot) {
            size = slot.get();
            return true;
        }
    }
    return false;
}

bool PvSteelSecType::GetNextSecSize(const PvSteelSec& after, const PvSteelSec*& size) const {
    // Continues from the id, not from a pointer: after size 2 the search starts at slot 3. An id
    // below -1 starts at slot 0.
    const int start = std::max(0, after.SectionID().GetSecSizeID() + 1);
    for (int slot = start; slot < SlotCount(); ++slot) {
        if (m_secSizes[static_cast<std::size_t>(slot)]) {
            size = m_secSizes[static_cast<std::size_t>(slot)].get();
            return true;
        }
    }
    return false;
}

// Takes ownership of the size, which must not be null, and overwrites its section id. The lowest
// hole is filled first: with slots 0 and 2 in use the size gets id 1, so the id of a removed size
// can come back for another one.
bool PvSteelSecType::InsertSecSize(PvSteelSec* size) {
    auto hole = std::find(m_secSizes.begin(), m_secSizes.end(), nullptr);
    if (hole == m_secSizes.end()) hole = m_secSizes.insert(m_secSizes.end(), nullptr);
    const auto slot = static_cast<short>(hole - m_secSizes.begin());
    PvSectionID id;
    id.SetSecTypeID(m_typeId);
    id.SetSecSizeID(slot);
    size->SetSectionID(id);
    hole->reset(size);
    return true;
}

// Deletes the size, so pointers obtained from GetSecSize become invalid. Trailing holes are
// trimmed: if slot 1 is already empty, removing size 2 leaves only slot 0.
bool PvSteelSecType::RemoveSecSize(short sizeId) {
    if (sizeId < 0 || sizeId >= SlotCount()) return false;
    m_secSizes[static_cast<std::size_t>(sizeId)].reset();
    // Holes in the middle stay, so the other sizes keep their ids.
    while (!m_secSizes.empty() && !m_secSizes.back()) m_secSizes.pop_back();
    return true;
}

bool PvSteelSecType::GetEqualSecNameSecID(const PvSteelSec& size, PvSectionID& id) const {
    for (const auto& slot : m_secSizes) {
        if (slot && *slot == size) {
            id = slot->SectionID();
            return true;
        }
    }
    return false;
}

// Compares parameter values, where GetEqualSecNameSecID uses the sizes' equality operator. If
// several sizes match, the lowest slot wins; if none does, the id is left as it was.
bool PvSteelSecType::GetEqualParamValueSecID(const PvSteelSec& size, PvSectionID& id) const {
    for (const auto& slot : m_secSizes) {
        if (slot && slot->ParamValueEqualTo(size)) {
            id = slot->SectionID();
            return true;
        }
    }
    return false;
}
