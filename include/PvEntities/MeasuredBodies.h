#pragma once
// Bodies a calculation builds only to measure them. A run that needs nothing of its
// bodies but the figures they keep (lengths, surfaces, extents) need not build the bodies
// whose figures are kept, nor hold the solids it built once it has measured them: the
// figures stay with the bodies, and are filed with them; the solids are built again at
// first need.

#include <cstddef>
#include <vector>

#include "PvEntities_export.h"
#include "acdb/object_id.h"

namespace pventities {

// Notes the bodies of steel entities (a node's parts' too) that hold no solid when
// noted; Release drops the solids those bodies hold then, and keeps their figures.
class PVENTITIES_EXPORT SolidsOnLoan {
public:
    // Notes the ids' bodies, and gives the entities among them whose own bodies keep no
    // figures measured on them as they now are and do not give them from their data
    // (PvSolidBody::FiguresFromData; a body that is no solid body counts as keeping none):
    // the bodies a run builds ahead. A later run of an unchanged drawing finds every body
    // measured and none holding a solid, object after object: such a note is kept, and
    // the same ids noted again while neither the drawing (its change serial), nor any
    // body (PvBody::LatestFiledChange), nor the count of solids built moved take it as
    // it is, without opening an object.
    AcDbObjectIdArray Note(const AcDbObjectIdArray& ids);
    // The number of bodies whose solids were dropped (freed on worker threads). When no body has built a solid
    // since the first note, none of the noted bodies holds one it did not hold then, and
    // nothing is looked at.
    int Release() const;

private:
    struct Entry {
        AcDbObjectId id;
        // The entity's bodies (its own first, then its parts' in their order), and those
        // among them that held their solids when noted: held_[heldBegin, heldEnd).
        std::size_t bodies = 0;
        std::size_t heldBegin = 0;
        std::size_t heldEnd = 0;
    };
    // A note that found every body measured and none holding a solid, and the state it
    // holds in (see Note).
    struct QuietNote;
    static std::vector<QuietNote>& QuietNotes();
    bool TakeQuietNote(const AcDbObjectIdArray& ids);
    void KeepQuietNote(const AcDbObjectIdArray& ids, std::size_t firstEntry);

    std::vector<Entry> entries_;
    // The indexes of the held bodies of every entry, entry after entry: a run notes
    // every object of a kind, and most hold none.
    std::vector<std::size_t> held_;
    unsigned long long builtAtNote_ = 0;
};

}  // namespace pventities
