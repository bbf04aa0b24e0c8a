#pragma once
// Which attributes of a component kind are shown in the floating tip over a
// member ("浮动") and in the label beside it ("标注"), and the search-condition
// type of each attribute ("搜索条件类型").
//
// Defaults come with the system attribute tree; the user's choices live in
// "PvSteelAttDispSet.xml" of the system folder, which holds the same folders and
// kinds. Both keep them in display items: a CAttDispSetItem child of the kind,
// named after what it holds, with one value per attribute of the kind's
// attribute description, in its order.
//
// State lists are pairs (the attribute's second text, its state); an attribute
// without a stored state has state "1". Search-type lists are triples (second
// text, type, key).

#include "PvSysStore_export.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"

class PVSYSSTORE_EXPORT CAttDispSetItem : public CXMLBase {
    DECLARE_XMLCLASS(CAttDispSetItem)

public:
    CAttDispSetItem();  // item name "显示设置"
    ~CAttDispSetItem() override;

    // Appends the stored values in order.
    void GetAttList(CStringArray& values) const;
    // Replaces the stored values by the second text of each pair, named "Att%d"
    // from 0. An empty array changes nothing.
    void SetAttList(const CStringArray& pairs);
};

class PVSYSSTORE_EXPORT CIAttDispSet {
public:
    CIAttDispSet() = delete;

    // System defaults, appended to `states`. False when the system tree has no
    // such kind or the kind no attribute description.
    static bool GetTipDispSysState(const CString& kind, CStringArray& states);
    static bool GetLabelDispSysState(const CString& kind, CStringArray& states);

    // The user's states: empties `states` first. False when the system tree has no
    // attribute description for the kind or the user file no such kind. A user
    // kind without the display item gives the system defaults.
    static bool GetTipDispState(const CString& kind, CStringArray& states);
    static bool GetLabelDispState(const CString& kind, CStringArray& states);

    // Empties `types`, then fills the triples from the system defaults.
    static bool GetSeachType(const CString& kind, CStringArray& types);

    // Stores the pairs in the user kind (in memory until Save), adding the display
    // item when it is missing. False when the user file has no such kind.
    static bool SetTipDispState(const CString& kind, const CStringArray& pairs);
    static bool SetLabelDispState(const CString& kind, const CStringArray& pairs);
    // Changes the state of pair number `index` (from 0) of the user's states.
    // False when they cannot be read or there is no such pair.
    static bool SetTipDispState(const CString& kind, int index, const CString& state);
    static bool SetLabelDispState(const CString& kind, int index, const CString& state);

    // The same on the system kind; the system tree is never saved, so the change
    // lasts until the library unloads.
    static bool SetTipDispSysState(const CString& kind, const CStringArray& pairs);
    static bool SetLabelDispSysState(const CString& kind, const CStringArray& pairs);

    // Writes the user file back where it was read from. False when it was never
    // read or cannot be written.
    static bool Save();
    // Forgets the user file; the next call reads it again.
    static void Close();
};
