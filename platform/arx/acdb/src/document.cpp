/*
 * Keeps the open drawings and says which one is current, and also holds the stack of MFC resource
 * handles that modules push and pop. A new or opened drawing goes through adopt, which takes
 * ownership, makes it current and then tells the loaded modules; closing sends its message while
 * the document still exists and destroys it afterwards. The current document and the host's
 * working database change together, so code asking for either meets the same drawing.
 */
#include "acdb/document.h"

#include <algorithm>

#include "acdb/host_services.h"
#include "acrx/dynamic_linker.h"
#include "mfc/app.h"

AcApDocManager& AcApDocManager::instance() {
    // Allocated once and not deleted, so neither the manager nor the documents it still holds are
    // destroyed among the statics at process exit.
    static AcApDocManager* manager = new AcApDocManager();
    return *manager;
}

AcApDocument* AcApDocManager::adopt(std::unique_ptr<AcApDocument> document) {
    documents_.push_back(std::move(document));
    AcApDocument* added = documents_.back().get();
    // Made current before the message goes out, so a module handling it finds the new drawing as
    // the working database.
    setCurDocument(added);
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
    return added;
}

Acad::ErrorStatus AcApDocManager::newDocument(AcApDocument*& document) {
    auto created = std::make_unique<AcApDocument>();
    created->database_ = std::make_unique<AcDbDatabase>(true);
    document = adopt(std::move(created));
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::openDocument(const ACHAR* fileName, AcApDocument*& document) {
    document = nullptr;
    auto opened = std::make_unique<AcApDocument>();
    opened->database_ = std::make_unique<AcDbDatabase>(false);
    const Acad::ErrorStatus es = opened->database_->readDwgFile(fileName);
    // Nothing has been listed or made current yet: the half-made document dies with its unique_ptr
    // and the caller keeps a null pointer.
    if (es != Acad::eOk) return es;
    opened->fileName_ = fileName;
    opened->database_->regenerateAll();
    document = adopt(std::move(opened));
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* document) {
    // Compares addresses only, so a null or already closed pointer is refused without being
    // followed.
    auto it =
        std::find_if(documents_.begin(), documents_.end(), [document](const auto& d) { return d.get() == document; });
    if (it == documents_.end()) return Acad::eInvalidInput;
    // Modules clean up in the working database, so the drawing being closed must be that one, even
    // if another was current.
    setCurDocument(document);
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
    documents_.erase(it);
    // Both pointers would dangle after the erase; with A, B and C open, closing B then makes C,
    // the last listed, current.
    current_ = nullptr;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    if (!documents_.empty()) setCurDocument(documents_.back().get());
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* document) {
    if (document == nullptr) return Acad::eInvalidInput;
    current_ = document;
    acdbHostApplicationServices()->setWorkingDatabase(document->database());
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode) {
    if (document == nullptr) return Acad::eInvalidInput;
    auto isWriteLock = [](AcAp::DocLockMode m) {
        return m == AcAp::kWrite || m == AcAp::kXWrite || m == AcAp::kAutoWrite;
    };
    if (isWriteLock(mode)) {
        for (const auto& other : documents_) {
            // The document's own locks do not count, so write locks nest on one document, while a
            // second document's write lock is refused.
            if (other.get() != document && std::any_of(other->locks_.begin(), other->locks_.end(), isWriteLock)) {
                return Acad::eLockViolation;
            }
        }
    }
    document->locks_.push_back(mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document) {
    if (document == nullptr || document->locks_.empty()) return Acad::eNotApplicable;
    // Drops the latest lock whatever its mode, so nested locks have to end in reverse order.
    document->locks_.pop_back();
    return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(HINSTANCE module) {
    resourceStack_.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(module);
}

void AcApDocManager::popResourceHandle() {
    if (resourceStack_.empty()) {
        // Counted rather than ignored, so that the balance shows a pop that had no push.
        ++unmatchedPops_;
        return;
    }
    AfxSetResourceHandle(resourceStack_.back());
    resourceStack_.pop_back();
}

AcApDocManager::ResourceHandleMark AcApDocManager::markResourceHandles() const {
    return ResourceHandleMark{resourceStack_, AfxGetResourceHandle(), unmatchedPops_};
}

// Pushes less pops since the mark: with 2 handles stacked at the mark, three pops empty the stack
// and count one unmatched, giving 0 - 2 - 1 = -3.
int AcApDocManager::resourceHandleBalance(const ResourceHandleMark& mark) const {
    return static_cast<int>(resourceStack_.size()) - static_cast<int>(mark.pushed.size()) -
           (unmatchedPops_ - mark.unmatchedPops);
}

// Stricter than a balance of 0: a pop followed by a push of another module balances, yet leaves a
// different current handle.
bool AcApDocManager::resourceHandlesBalanced(const ResourceHandleMark& mark) const {
    return resourceStack_ == mark.pushed && unmatchedPops_ == mark.unmatchedPops &&
           AfxGetResourceHandle() == mark.current;
}

void AcApDocManager::restoreResourceHandles(const ResourceHandleMark& mark) {
    resourceStack_ = mark.pushed;
    unmatchedPops_ = mark.unmatchedPops;
    AfxSetResourceHandle(mark.current);
}
