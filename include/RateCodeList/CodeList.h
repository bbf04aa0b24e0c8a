#pragma once
// The code list of the installation: the rate books (定额库) and bill libraries
// (清单库) it offers, each with a code, a display name and the path of its data
// file, kept in the file "Debh.alq" of the system folder.
//
// Two classes of static operations share one list, created on first use and kept
// for the life of the process: CDecode_list reads (load, code by path) and COut
// edits (load, write, add, delete, amend, look up, list everything). Operations
// without the suffix _Qd work on the rate books, their _Qd twins on the bill
// libraries. Nothing is written to the file until WriteFile is called.

#include "RateCodeList_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class RATECODELIST_EXPORT CDecode_list {
public:
    CDecode_list() = delete;

    // Replaces both lists with the file's content. False for an empty path (the
    // lists are kept), a file that cannot be opened (the lists are then empty) and
    // a damaged file (the lists keep the entries read whole before the damage).
    static bool ReadFile(const CString& path);

    // The code of the first entry whose data file is that path, compared without
    // regard to letter case; empty when there is none.
    static CString Get_code(const CString& path);
    static CString Get_code_Qd(const CString& path);
};

class RATECODELIST_EXPORT COut {
public:
    COut() = default;
    COut(const COut&) = default;
    COut& operator=(const COut&) = default;
    virtual ~COut();

    static bool ReadFile(const CString& path);
    // Writes both lists, creating or emptying the file; false when it cannot be
    // opened or written.
    static bool WriteFile(const CString& path);

    static CString Get_code(const CString& path);
    static CString Get_code_Qd(const CString& path);

    // Appends an entry, or shows "此编号的记录已存在!" when the list already holds
    // the code. Codes compare exactly.
    static void Add_one(const CString& code, const CString& name, const CString& path);
    static void Add_one_Qd(const CString& code, const CString& name, const CString& path);

    // Deletes the first entry with the code; shows "没有此编号的记录!" when a
    // non-empty list has none.
    static void Del_one(const CString& code);
    static void Del_one_Qd(const CString& code);

    // Replaces name and path of the first entry with the code; shows
    // "没有此编号的记录可以更改!" when a non-empty list has none.
    static void amend_one(const CString& code, const CString& name, const CString& path);
    static void amend_one_Qd(const CString& code, const CString& name, const CString& path);

    // Appends code, name and path of every entry with the code; shows
    // "记录中没有此编号!" when the array is still empty afterwards.
    static void Get_one_log(const CString& code, CStringArray& texts);
    static void Get_one_log_Qd(const CString& code, CStringArray& texts);

    // Listings; each appends to the array without clearing it. Get_All gives four
    // texts per entry: "定额库" or "清单库", code, name, path; rate books first.
    static void Get_All(CStringArray& texts);
    static void Get_All_De(CStringArray& texts);
    static void Get_All_Qd(CStringArray& texts);
    static void Get_All_Decode(CStringArray& texts);
    static void Get_All_name(CStringArray& texts);
    static void Get_All_path(CStringArray& texts);
};
