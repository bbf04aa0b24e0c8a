#pragma once
// Documents: the open drawings, each with its database, the current one whose
// database is the working database, and document locks. Opening or creating a
// drawing sends kLoadDwgMsg to the loaded modules (after the drawing becomes the
// working one); closing sends kUnloadDwgMsg while it still is.

#include <memory>
#include <string>
#include <vector>

#include "acdb/database.h"
#include "win32/types.h"

namespace AcAp {
enum DocLockMode { kNone = 0x00, kAutoWrite = 0x01, kNotLocked = 0x02, kWrite = 0x04, kRead = 0x20, kXWrite = 0x40 };
}

class AcApDocument {
public:
    AcDbDatabase* database() const { return database_.get(); }
    const ACHAR* fileName() const { return fileName_.c_str(); }
    // The mode of the innermost lock held; kNotLocked when none.
    AcAp::DocLockMode lockMode() const { return locks_.empty() ? AcAp::kNotLocked : locks_.back(); }

private:
    friend class AcApDocManager;
    std::unique_ptr<AcDbDatabase> database_;
    std::string fileName_;
    std::vector<AcAp::DocLockMode> locks_;
};

class AcApDocManager {
public:
    static AcApDocManager& instance();

    AcApDocument* curDocument() const { return current_; }
    int documentCount() const { return static_cast<int>(documents_.size()); }

    // A new default drawing, made current.
    Acad::ErrorStatus newDocument(AcApDocument*& document);
    // Reads a drawing file, makes it current and draws all its entities.
    Acad::ErrorStatus openDocument(const ACHAR* fileName, AcApDocument*& document);
    // The document's modules hear kUnloadDwgMsg, then it is deleted; another
    // document (the latest opened) becomes current.
    Acad::ErrorStatus closeDocument(AcApDocument* document);
    Acad::ErrorStatus setCurDocument(AcApDocument* document);

    // Locks nest; a write lock is refused (eLockViolation) while another
    // document holds one, since commands change one drawing at a time.
    Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite);
    Acad::ErrorStatus unlockDocument(AcApDocument* document);

    // Queues text as typed input for the document, to run after the current command (a
    // blank or a line break ending each answer). The host has one command line, so the
    // activation and wrap-up flags change nothing; the echo flag neither, as typed
    // input is always echoed. Defined by the editor, which owns the command line.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const ACHAR* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);

    // Makes a module's resources the ones dialogs are built from, until the matching
    // pop; pushes nest. Popping with nothing pushed does nothing (it is counted).
    void pushResourceHandle(HINSTANCE module);
    void popResourceHandle();

    // The resource handles at a moment: the host marks them when a command starts and
    // checks at its end that its pushes and pops balanced.
    struct ResourceHandleMark {
        std::vector<HINSTANCE> pushed;
        HINSTANCE current = nullptr;
        int unmatchedPops = 0;
    };
    ResourceHandleMark markResourceHandles() const;
    // Pushes standing since the mark less the pops of handles pushed before it (or
    // never pushed); 0 with the very pushes of the mark standing when balanced.
    int resourceHandleBalance(const ResourceHandleMark& mark) const;
    bool resourceHandlesBalanced(const ResourceHandleMark& mark) const;
    // Puts the pushes and the current handle back as they were at the mark.
    void restoreResourceHandles(const ResourceHandleMark& mark);

private:
    AcApDocument* adopt(std::unique_ptr<AcApDocument> document);

    std::vector<std::unique_ptr<AcApDocument>> documents_;
    AcApDocument* current_ = nullptr;
    std::vector<HINSTANCE> resourceStack_;
    int unmatchedPops_ = 0;
};

#define acDocManager (&AcApDocManager::instance())
