/*
 * Holds shared copies of the face solids a member has built, under the bar's id, with a count of
 * the nodes still to use them. KeepFaceSolids fills an entry, KeptOrNewFaceSolid hands out further
 * copies, and ReleaseFaceSolids counts down to the entry's removal. The store exists only within a
 * CoatingRunScope, which also opens and closes the solids, contacts and areas kept for the run.
 */
#include "kept_face_solids.h"

#include <map>
#include <optional>

#include "PvEntities/ProfiledBar.h"
#include "QuantityRun/CoatingArea.h"
#include "contacts_ahead.h"
#include "kept_coating_areas.h"
#include "solids_ahead.h"

namespace quantityrun {

namespace {

struct Kept {
    std::optional<ModeSolid> simple;
    std::optional<ModeSolid> precise;
    int waiting = 0;
};

// A copy that shares the solid's shape, with the errors it was built with.
ModeSolid Shared(const ModeSolid& made) {
    ModeSolid copy;
    // A build that gave no solid is kept too, with its errors, so it is not tried again.
    if (made.solid) copy.solid.reset(made.solid->sharedCopy());
    copy.errors = made.errors;
    return copy;
}

// Present while a run keeps solids.
std::optional<std::map<AcDbObjectId, Kept>>& Store() {
    static std::optional<std::map<AcDbObjectId, Kept>> store;
    return store;
}

}  // namespace

void KeepFaceSolids(const AcDbObjectId& bar, const ModeSolids& built, int waitingNodes) {
    if (!Store() || waitingNodes <= 0) return;
    Kept kept;
    if (const ModeSolid* simple = built.Built(kSimpleSolidMode)) kept.simple = Shared(*simple);
    if (const ModeSolid* precise = built.Built(kPreciseSolidMode)) kept.precise = Shared(*precise);
    if (!kept.simple && !kept.precise) return;
    // Keeping the same bar again replaces both its solids and its count.
    kept.waiting = waitingNodes;
    (*Store())[bar] = std::move(kept);
}

ModeSolid KeptOrNewFaceSolid(const PvProfiledBar& bar, SolidMode mode) {
    if (Store()) {
        const auto found = Store()->find(bar.objectId());
        if (found != Store()->end()) {
            const std::optional<ModeSolid>& kept =
                mode == kSimpleSolidMode ? found->second.simple : found->second.precise;
            // The entry keeps its own solid; the caller owns the copy.
            if (kept) return Shared(*kept);
        }
    }
    return FaceSolid(bar, mode);
}

void ReleaseFaceSolids(const AcDbObjectId& bar) {
    if (!Store()) return;
    const auto found = Store()->find(bar);
    // With 2 nodes waiting, the first release leaves 1 and the second erases the entry; later
    // requests build anew.
    if (found != Store()->end() && --found->second.waiting <= 0) Store()->erase(found);
}

}  // namespace quantityrun

CoatingRunScope::CoatingRunScope() {
    quantityrun::Store().emplace();
    quantityrun::OpenSolidsAhead();
    quantityrun::OpenContactsAhead();
    quantityrun::OpenKeptAreas();
}

// Closes in the reverse order of opening, the face solids going last.
CoatingRunScope::~CoatingRunScope() {
    quantityrun::CloseKeptAreas();
    quantityrun::CloseContactsAhead();
    quantityrun::CloseSolidsAhead();
    quantityrun::Store().reset();
}
