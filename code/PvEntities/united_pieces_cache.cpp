#include "united_pieces_cache.h"

#include <memory>

#include "acsolid/solid3d.h"
#include "kept_by_key.h"

namespace pventities {

namespace {

// Enough for the repeated bars of a building.
KeptByKey<AcDb3dSolid>& TheStore() {
    static KeptByKey<AcDb3dSolid> store(128);
    return store;
}

// A copy through the filer, with a shape of its own: the copy is cut and united later,
// and a boolean may touch its arguments' tolerances, which a shared shape would carry to
// the kept solid. The kept solid was itself read from the filer's bytes, so copying it
// only reads them and may run on several threads at once.
AcDb3dSolid* OwnCopy(const AcDb3dSolid& solid) { return AcDb3dSolid::cast(solid.clone()); }

}  // namespace

AcDb3dSolid* KeptUnion(const PiecesKey& key, int& status, const std::function<AcDb3dSolid*(int&)>& unite) {
    if (key.empty()) return unite(status);
    if (const std::shared_ptr<const AcDb3dSolid> kept = TheStore().Find(key)) return OwnCopy(*kept);
    // Two threads may both make the same union: the first one kept is the one every
    // later bar gets.
    int failed = 0;
    AcDb3dSolid* made = unite(failed);
    if (failed != 0) status = failed;
    // A union that failed is made again when next asked for, as without the store.
    if (made == nullptr || failed != 0) return made;
    std::shared_ptr<const AcDb3dSolid> copy(OwnCopy(*made));
    if (!copy) return made;
    TheStore().Keep(key, std::move(copy));
    return made;
}

}  // namespace pventities
