/*
 * Refuses an object met twice while nested arrays load. Each ObjectArrayLoad keeps its owner on a
 * per-thread stack while it lives, and Claim checks that stack and the earlier claims. Scopes must
 * end in reverse order, as the destructor pops the last owner.
 */
#include "model_archive.h"

#include <algorithm>
#include <unordered_set>

#include "mfc/exceptions.h"
#include "mfc/file.h"

namespace {

struct LoadState {
    int depth = 0;
    std::vector<const CObject*> owners;  // the owners whose arrays are being read, outermost first
    std::unordered_set<const CObject*> claimed;
};

LoadState& State() {
    thread_local LoadState state;
    return state;
}

}  // namespace

ObjectArrayLoad::ObjectArrayLoad(const CObject* owner) {
    LoadState& state = State();
    if (state.depth++ == 0) state.claimed.clear();
    state.owners.push_back(owner);
}

ObjectArrayLoad::~ObjectArrayLoad() {
    LoadState& state = State();
    state.owners.pop_back();
    // A later load may get a freed object's address again, which an old claim would refuse.
    if (--state.depth == 0) state.claimed.clear();
}

void ObjectArrayLoad::Claim(const CArchive& ar, const CObject* object) {
    LoadState& state = State();
    const bool owner = std::find(state.owners.begin(), state.owners.end(), object) != state.owners.end();
    if (owner || !state.claimed.insert(object).second) {
        const CFile* file = ar.GetFile();
        AfxThrowArchiveException(CArchiveException::badIndex, file ? file->GetFilePath().GetString() : nullptr);
    }
}
