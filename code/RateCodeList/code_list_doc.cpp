/*
 * Keeps the two lists in memory, loads and stores them through archives, and answers lookups and
 * edits by kind. Reading empties both lists, loads them in a fixed order and then drops every slot
 * that does not own an entry of its own, so the lookups and edits can use and delete what a slot
 * holds without checking it. Edits touch memory alone until WriteFile is called. File trouble is
 * reported on standard error, while refused edits and failed code lookups show a message box.
 */
#include "code_list_doc.h"

#include <cstring>
#include <iostream>
#include <string>
#include <unordered_map>
#include <utility>

#include "mfc/app.h"
#include "mfc/file.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace {

constexpr UINT kArchiveBufferSize = 4096;

// The arrays hold bare pointers, so the objects must go before the slots do. A pointer held by two
// slots would be deleted twice here, which is why ReadFile weeds out repeats.
void DeleteEntries(CObArray& list) {
    for (CObject* entry : list) delete entry;
    list.RemoveAll();
    list.FreeExtra();
}

}  // namespace

CCodeListDoc& CCodeListDoc::Instance() {
    static pv::LastingGlobal<CCodeListDoc> instance;
    return *instance;
}

namespace {

// The library's unload empties the list; the list itself outlives it.
struct ListRelease {
    ~ListRelease() { CCodeListDoc::Instance().DeleteContents(); }
};
const ListRelease listRelease;

}  // namespace

CCodeListDoc::~CCodeListDoc() { DeleteContents(); }

void CCodeListDoc::DeleteContents() {
    DeleteEntries(m_rateBooks);
    DeleteEntries(m_billLibraries);
}

CTypedPtrArray<CObArray, Cone_log*>& CCodeListDoc::List(char kind) {
    // Any kind other than 'Q' selects the rate books; there is no error for an unknown letter.
    return kind == kBillLibraries ? m_billLibraries : m_rateBooks;
}

const CTypedPtrArray<CObArray, Cone_log*>& CCodeListDoc::Entries(char kind) const {
    return kind == kBillLibraries ? m_billLibraries : m_rateBooks;
}

bool CCodeListDoc::ReadFile(const CString& path) {
    // Checked before anything is deleted, so an empty path leaves the loaded list as it was. Past
    // this point the old entries are gone, even if the file then fails to open.
    if (path.IsEmpty()) return false;
    DeleteContents();
    CFile file;
    CFileException openError;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &openError)) {
        std::cerr << "code list " << path.str() << " cannot be opened: " << openError.what() << '\n';
        return false;
    }
    bool complete = true;
    try {
        // A file of zero bytes is a valid empty list; the archive would instead run into the end
        // of the file and report damage.
        if (file.GetLength() == 0) return true;
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        // The entries do not say which kind they are: the position in the file alone decides, so
        // this order must match WriteFile.
        m_rateBooks.Serialize(ar);
        m_billLibraries.Serialize(ar);
        ar.Close();
    } catch (const CException& e) {
        // A damaged list must not stop the program: keep what was read whole.
        std::cerr << "code list " << path.str() << " is damaged: " << e.what() << '\n';
        complete = false;
    }
    // The call stands left of && so that it runs after a failed read too; the other way round, a
    // damaged list would keep its bad slots.
    return KeepOnlyEntries(path) && complete;
}

bool CCodeListDoc::KeepOnlyEntries(const CString& path) {
    bool clean = true;
    // Where each object was first found, to name it when it turns up again.
    std::unordered_map<const CObject*, std::string> firstSeen;
    // One map of seen objects serves both lists, so an entry referenced from both stays with the
    // rate books, which are walked first.
    const std::pair<CObArray*, const char*> lists[] = {{&m_rateBooks, "rate book"}, {&m_billLibraries, "bill library"}};
    for (const auto& [list, listName] : lists) {
        // The number advances with every slot read, the index only with those kept: if the second
        // of three is null, the third is reported as entry 3 although it has moved to index 1.
        INT_PTR number = 1;  // the entry's number in the file, counted from 1
        for (INT_PTR i = 0; i < list->GetSize(); ++number) {
            CObject* entry = list->GetAt(i);
            const std::string where = std::string(listName) + " entry " + std::to_string(number);
            std::string fault;
            if (!entry) {
                fault = "is empty (a null reference)";
            } else if (const auto seen = firstSeen.find(entry); seen != firstSeen.end()) {
                // Stays owned by the slot that holds it first.
                fault = "is " + seen->second + " again";
            } else {
                // Objects of other classes are recorded as well, before they are deleted: a later
                // slot with the same pointer is then recognised by its address and removed without
                // being touched or deleted again.
                firstSeen.emplace(entry, where);
                if (entry->IsKindOf(RUNTIME_CLASS(Cone_log))) {
                    ++i;
                    continue;
                }
                fault = std::string("is an object of class ") + entry->GetRuntimeClass()->m_lpszClassName +
                        ", not an entry";
                delete entry;
            }
            std::cerr << "code list " << path.str() << ": " << where << ' ' << fault << "; left out\n";
            list->RemoveAt(i);
            clean = false;
        }
    }
    return clean;
}

bool CCodeListDoc::WriteFile(const CString& path) {
    if (path.IsEmpty()) return false;
    // The list is archived in memory first and then replaces the file in one step,
    // so a write that fails half-way (a full disk) leaves the old list intact.
    CMemFile memory;
    try {
        CArchive ar(&memory, CArchive::store, kArchiveBufferSize);
        m_rateBooks.Serialize(ar);
        m_billLibraries.Serialize(ar);
        // Closing flushes the archive's buffer into the memory file; bytes taken earlier could
        // lack the end of the list.
        ar.Close();
    } catch (const CException& e) {
        std::cerr << "code list " << path.str() << " not written: " << e.what() << '\n';
        return false;
    }
    const std::vector<BYTE>& bytes = memory.Bytes();
    // The string is built from a range, so zero bytes in the archive do not cut it short.
    const int error =
        pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), std::string(bytes.begin(), bytes.end()));
    if (error != 0) {
        std::cerr << "code list " << path.str() << " not written: " << std::strerror(error) << '\n';
        return false;
    }
    return true;
}

// A linear search that returns the first match. The index is written on a hit only, and holds
// until the list is next changed.
Cone_log* CCodeListDoc::FindCode(char kind, const CString& code, INT_PTR* index) const {
    const auto& list = Entries(kind);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (list.GetAt(i)->m_code == code) {
            if (index) *index = i;
            return list.GetAt(i);
        }
    }
    return nullptr;
}

CString CCodeListDoc::GetCode(char kind, const CString& path) const {
    // File paths keep their case here; they match as a case-insensitive file
    // system would match them.
    for (const Cone_log* entry : Entries(kind))
        if (pv::path::EqualNoCase(entry->m_path.view(), path.view())) return entry->m_code;
    return CString();
}

// Codes are unique within one kind only: "1" may name both a rate book and a bill library. Paths
// are not compared, so GetCode may meet the same path twice and answers with the earlier entry.
void CCodeListDoc::AddOne(char kind, const CString& code, const CString& name, const CString& path) {
    if (FindCode(kind, code)) {
        AfxMessageBox("此编号的记录已存在!", MB_OK);
        return;
    }
    List(kind).Add(new Cone_log(code, name, path));
}

void CCodeListDoc::DelOne(char kind, const CString& code) {
    auto& list = List(kind);
    INT_PTR index = 0;
    // Object and slot must go together; a slot left behind would be deleted again by
    // DeleteContents.
    if (Cone_log* entry = FindCode(kind, code, &index)) {
        delete entry;
        list.RemoveAt(index);
    } else if (!list.IsEmpty()) {
        // Shown only if the list has other entries; on an empty list the call does nothing,
        // silently.
        AfxMessageBox("没有此编号的记录!", MB_OK);
    }
}

void CCodeListDoc::AmendOne(char kind, const CString& code, const CString& name, const CString& path) {
    if (Cone_log* entry = FindCode(kind, code)) {
        entry->m_name = name;
        entry->m_path = path;
    } else if (!List(kind).IsEmpty()) {
        AfxMessageBox("没有此编号的记录可以更改!", MB_OK);
    }
}

// Does not stop at the first match: AddOne refuses repeated codes but reading a file does not, and
// a code held twice gives six texts.
void CCodeListDoc::GetOneLog(char kind, const CString& code, CStringArray& texts) const {
    for (const Cone_log* entry : Entries(kind)) {
        if (entry->m_code != code) continue;
        texts.Add(entry->m_code);
        texts.Add(entry->m_name);
        texts.Add(entry->m_path);
    }
    if (texts.IsEmpty()) AfxMessageBox("记录中没有此编号!", MB_OK);
}
