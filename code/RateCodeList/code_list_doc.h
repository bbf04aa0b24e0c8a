#pragma once
// CCodeListDoc: the one code list of the library, the rate books and the bill
// libraries as two arrays of owned Cone_log entries. Each list is selected by a
// one-letter kind: 'D' the rate books, 'Q' the bill libraries.

#include "mfc/arrays.h"
#include "mfc/document.h"
#include "one_log.h"
#include "win32/lasting_global.h"

class CCodeListDoc : public CDocument {
public:
    static constexpr char kRateBooks = 'D';
    static constexpr char kBillLibraries = 'Q';

    // The list shared by CDecode_list and COut, created on first use. It is never
    // destroyed, so it stays usable while other libraries unload at exit.
    static CCodeListDoc& Instance();

    ~CCodeListDoc() override;

    bool ReadFile(const CString& path);
    bool WriteFile(const CString& path);

    CString GetCode(char kind, const CString& path) const;
    void AddOne(char kind, const CString& code, const CString& name, const CString& path);
    void DelOne(char kind, const CString& code);
    void AmendOne(char kind, const CString& code, const CString& name, const CString& path);
    void GetOneLog(char kind, const CString& code, CStringArray& texts) const;

    // The entries of one list, in order.
    const CTypedPtrArray<CObArray, Cone_log*>& Entries(char kind) const;

    // Deletes every entry of both lists.
    void DeleteContents() override;

private:
    friend class pv::LastingGlobal<CCodeListDoc>;
    CCodeListDoc() = default;

    CTypedPtrArray<CObArray, Cone_log*>& List(char kind);
    Cone_log* FindCode(char kind, const CString& code, INT_PTR* index = nullptr) const;
    // Removes what a damaged file may have put into the lists besides entries:
    // null references, other classes, and entries referenced twice, reporting each
    // on standard error. False when there was any.
    bool KeepOnlyEntries(const CString& path);

    CTypedPtrArray<CObArray, Cone_log*> m_rateBooks;
    CTypedPtrArray<CObArray, Cone_log*> m_billLibraries;
};
