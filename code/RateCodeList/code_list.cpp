// The exported facades: each operation forwards to the one list object.
#include "RateCodeList/CodeList.h"

#include "code_list_doc.h"

namespace {

constexpr char kRateBooks = CCodeListDoc::kRateBooks;
constexpr char kBillLibraries = CCodeListDoc::kBillLibraries;

// Both facades come here for each call, so they share one set of entries: what COut adds,
// CDecode_list finds at once, with no file written in between.
CCodeListDoc& Doc() { return CCodeListDoc::Instance(); }

// Each entry takes four places in the array, its label first, so two entries add eight texts and a
// reader steps by four. Texts already in the array stay in front, which lets two listings follow
// each other.
void AppendListing(char kind, const char* label, CStringArray& texts) {
    for (const Cone_log* entry : Doc().Entries(kind)) {
        texts.Add(label);
        texts.Add(entry->m_code);
        texts.Add(entry->m_name);
        texts.Add(entry->m_path);
    }
}

// One field of every entry, rate books first.
void AppendField(CString Cone_log::*field, CStringArray& texts) {
    // Nothing marks where one kind ends: after two rate books, index 2 is the first bill library.
    // The code, name and path listings walk in this same order, so equal indexes belong to one
    // entry if the arrays started empty and the list did not change in between.
    for (char kind : {kRateBooks, kBillLibraries})
        for (const Cone_log* entry : Doc().Entries(kind)) texts.Add(entry->*field);
}

}  // namespace

// This replaces the entries COut works on too, edits not yet written included.
bool CDecode_list::ReadFile(const CString& path) { return Doc().ReadFile(path); }
CString CDecode_list::Get_code(const CString& path) { return Doc().GetCode(kRateBooks, path); }
CString CDecode_list::Get_code_Qd(const CString& path) { return Doc().GetCode(kBillLibraries, path); }

COut::~COut() = default;

bool COut::ReadFile(const CString& path) { return Doc().ReadFile(path); }
bool COut::WriteFile(const CString& path) { return Doc().WriteFile(path); }

CString COut::Get_code(const CString& path) { return Doc().GetCode(kRateBooks, path); }
CString COut::Get_code_Qd(const CString& path) { return Doc().GetCode(kBillLibraries, path); }

void COut::Add_one(const CString& code, const CString& name, const CString& path) {
    Doc().AddOne(kRateBooks, code, name, path);
}
void COut::Add_one_Qd(const CString& code, const CString& name, const CString& path) {
    Doc().AddOne(kBillLibraries, code, name, path);
}

void COut::Del_one(const CString& code) { Doc().DelOne(kRateBooks, code); }
void COut::Del_one_Qd(const CString& code) { Doc().DelOne(kBillLibraries, code); }

// The code only selects the entry and cannot be changed here; a new code takes a deletion and an
// addition.
void COut::amend_one(const CString& code, const CString& name, const CString& path) {
    Doc().AmendOne(kRateBooks, code, name, path);
}
void COut::amend_one_Qd(const CString& code, const CString& name, const CString& path) {
    Doc().AmendOne(kBillLibraries, code, name, path);
}

void COut::Get_one_log(const CString& code, CStringArray& texts) { Doc().GetOneLog(kRateBooks, code, texts); }
void COut::Get_one_log_Qd(const CString& code, CStringArray& texts) { Doc().GetOneLog(kBillLibraries, code, texts); }

// Works because both calls append: the bill libraries land behind the rate books instead of
// replacing them.
void COut::Get_All(CStringArray& texts) {
    Get_All_De(texts);
    Get_All_Qd(texts);
}
void COut::Get_All_De(CStringArray& texts) { AppendListing(kRateBooks, "定额库", texts); }
void COut::Get_All_Qd(CStringArray& texts) { AppendListing(kBillLibraries, "清单库", texts); }
void COut::Get_All_Decode(CStringArray& texts) { AppendField(&Cone_log::m_code, texts); }
void COut::Get_All_name(CStringArray& texts) { AppendField(&Cone_log::m_name, texts); }
void COut::Get_All_path(CStringArray& texts) { AppendField(&Cone_log::m_path, texts); }
