#include "section_picker.h"

#include <vector>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "dlg_import.h"

namespace userpart {

CString SizeDigitKey(const CString& sizeName) {
    const std::string_view name = sizeName.view();
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char ch = name[i];
        if (ch >= '0' && ch <= '9') {
            key += ch;
        } else if (ch == '.') {
            std::size_t next = i + 1;
            while (next < name.size() && name[next] == '0') ++next;
            if (next < name.size() && name[next] >= '1' && name[next] <= '9') key.append(name.substr(i + 1, next - i));
            i = next;  // the walk goes on after the character that followed the zeros
        }
    }
    return CString(key);
}

namespace {

// The answer of a pick list at the mouse; false when the user cancels.
bool PickAtCursor(CStringArray& keys, CStringArray& names, CString& answer) {
    CPoint cursor;
    GetCursorPos(&cursor);
    CDlgImport list(cursor);
    list.m_keys.Copy(keys);
    list.m_names.Copy(names);
    if (list.DoModal() != IDOK) return false;
    answer = list.GetAnswer();
    return true;
}

int KindCodeOfName(const CString& name) {
    for (const SecKindEntry& entry : GetSecKindTable())
        if (name == entry.name) return entry.code;
    return -1;
}

}  // namespace

bool PickSection(IPartsCtrlCenter* page, const CString& name, CString& text) {
    if (!page || page->GetParaAttr(name) != "AnalogIpt") return false;
    CStringArray keys;
    CStringArray names;
    for (const SecKindEntry& entry : GetSecKindTable()) {
        if (entry.code == kSecKindError) continue;
        CString key;
        key.Format("%d", static_cast<int>(entry.code));
        keys.Add(key);
        names.Add(entry.name);
    }
    CString kind;
    if (!PickAtCursor(keys, names, kind)) return true;

    keys.RemoveAll();
    names.RemoveAll();
    const int code = KindCodeOfName(kind);
    // Every type of the kind offers its sizes: the supplementary table finds a size
    // in any of them, so any size offered here can be queried.
    std::vector<PvSteelSecType*> types;
    if (code >= 0) PvSteelSecMgr::GetSecTypesFromEnum(static_cast<secTypeAttdId>(code), types);
    for (const PvSteelSecType* type : types) {
        const PvSteelSec* size = nullptr;
        for (bool more = type->GetFirstSecSize(size); more; more = type->GetNextSecSize(*size, size)) {
            CString sizeName;
            size->GetSizeName(sizeName);
            keys.Add(SizeDigitKey(sizeName));
            names.Add(sizeName);
        }
    }
    CString sizeName;
    if (PickAtCursor(keys, names, sizeName) && !sizeName.IsEmpty()) text = kind + " " + sizeName;
    return true;
}

}  // namespace userpart
