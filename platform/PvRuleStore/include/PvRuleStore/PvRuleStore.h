#pragma once
// The calculation rules of a project ("SysDefRule.xml"): the calculation items the
// suite knows (name, kind, rule text, unit) and, per component kind, which items are
// calculated. One store per process, loaded when a project opens; the calculation reads
// it, the item settings edit it, `Save` writes it back and `Close` drops what was not
// saved.
//
// A kind is named by its name path below the speciality ("钢结构\框架节点\梁柱节点"). An
// item set is a flat array of pairs: the item's name, then "1" (calculated) or "0".

#include <string_view>

#include "PvRuleStore/RuleFile.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CFaceSysRule {
public:
    CFaceSysRule() = delete;

    // Reads the rules file, replacing the rules held; false when it is missing or cannot
    // be read (the rules are then empty, and `Save` refuses to write over the file).
    static bool InitXMLData(const CString& path);
    // Whether the rules held were read whole from their file (read again after a Close),
    // or restored whole from the system's in place of a file that could not be read.
    static bool IsReadWhole();
    // A check of the bytes read from a rules file before they are taken, by a library
    // above that can tell whether they are damaged (the project library checks them
    // against the project's digest list): false, with the reason, refuses them.
    using FileCheck = bool (*)(const CString& path, std::string_view bytes, CString& reason);
    static void SetFileCheck(FileCheck check);
    // The file the rules were read from last; empty before the first read.
    static CString GetFileName();
    // Why the last read failed; empty after a good one.
    static CString GetLastError();
    // A number that changes with every change of the rules held (a read, a set
    // replaced, a Close), for a reader that keeps what it found in them.
    static unsigned long long Revision();

    // The item pairs of the kind; false, with an empty array, for a kind without a set.
    // The second array is emptied (nothing is kept there).
    static bool GetCalItemsSet(CString kindPath, CStringArray& pairs, CStringArray& other);
    // The store's record of the item, or null when the store does not know the name.
    static const RuleCodeStruct* AutoGetRuleInfo(const CString& itemName);
    // Replaces (or adds) the kind's set. False, nothing changed, for an odd number of
    // strings, an empty kind path, an empty item name or a switch other than "0" and "1".
    static bool SetCalItemsSet(const CString& kindPath, const CStringArray& pairs);
    // Replaces the sets of every kind by the system rules' (the system folder's
    // "rule\SysDefRule.xml"); false, nothing changed, when those cannot be read.
    // Over a file that could not be read the rules held are then the system's whole,
    // and `Save` writes them over it.
    static bool SetCalItemsBySys();
    // Writes the rules to the file they were read from (atomically); false when none
    // was read whole or the write fails.
    static bool Save();
    // Drops the rules held with their unsaved changes: the next call reads the file as
    // last saved.
    static void Close();
};
