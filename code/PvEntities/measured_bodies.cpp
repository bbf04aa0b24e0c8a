#include "PvEntities/MeasuredBodies.h"

#include <algorithm>
#include <cstddef>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"
#include "PvEntities/SteelNode.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acsolid/solid3d.h"

namespace pventities {

namespace {

const PvSolidBody* SolidBodyOf(const PvSteelData* entity) {
    const PvBody* body = entity != nullptr ? entity->GetBody() : nullptr;
    return body != nullptr ? body->AsSolidBody() : nullptr;
}

// The entity's own body, then its parts' when it is a node (null where one has no
// solid body), into `bodies`; `parts` is room for a node's parts, kept from one entity
// to the next.
void BodiesOf(const PvSteelData& entity, std::vector<const PvSolidBody*>& bodies, AcArray<PvSteelData*>& parts) {
    bodies.assign(1, SolidBodyOf(&entity));
    if (entity.isKindOf(PvSteelNode::desc())) {
        parts.setLogicalLength(0);
        static_cast<const PvSteelNode&>(entity).GetAllSubs(parts);
        for (int i = 0; i < parts.length(); ++i) bodies.push_back(SolidBodyOf(parts[i]));
    }
}

// How many objects ahead of the one looked at a pass over ids asks for their memory: a
// pass that reads little of each object otherwise waits on every one's first touch. The
// body of an object half as far on is asked for once the object is at hand.
constexpr std::size_t kObjectsAhead = 8;
constexpr std::size_t kBodiesAhead = kObjectsAhead / 2;

void PrefetchBodyOf(const AcDbObjectId& id) {
    PvSteelData* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
    entity->PrefetchBody();
    entity->close();
}

// What a note's outcome rests on beside the ids: the drawing's objects, every body's
// change count, mode, solids and kept figures, and the solids built. A drawing gives no
// serial another drawing's gave, so the ids' drawing is told too.
struct NoteState {
    Adesk::UInt64 drawing = 0;
    Adesk::UInt64 bodies = 0;
    unsigned long long built = 0;
    bool operator==(const NoteState&) const = default;
};

// False for ids of no drawing (or none).
bool StateOf(const AcDbObjectIdArray& ids, NoteState& state) {
    const AcDbDatabase* drawing = ids.isEmpty() ? nullptr : ids[0].database();
    if (drawing == nullptr) return false;
    state = {drawing->changeSerial(), PvBody::LatestFiledChange(), PvSolidBody::SolidsBuilt()};
    return true;
}

// A run notes each of its kinds; notes of other runs' kinds beyond these go.
constexpr std::size_t kQuietNotesKept = 16;

}  // namespace

struct SolidsOnLoan::QuietNote {
    NoteState state;
    AcDbObjectIdArray ids;
    // The entries of the objects that opened, as Note made them (none held a solid).
    std::vector<Entry> entries;
};

std::vector<SolidsOnLoan::QuietNote>& SolidsOnLoan::QuietNotes() {
    static std::vector<QuietNote> notes;
    return notes;
}

bool SolidsOnLoan::TakeQuietNote(const AcDbObjectIdArray& ids) {
    NoteState now;
    if (!StateOf(ids, now)) return false;
    for (const QuietNote& note : QuietNotes()) {
        if (note.state != now || note.ids != ids) continue;
        for (Entry entry : note.entries) {
            entry.heldBegin = entry.heldEnd = held_.size();
            entries_.push_back(entry);
        }
        return true;
    }
    return false;
}

void SolidsOnLoan::KeepQuietNote(const AcDbObjectIdArray& ids, std::size_t firstEntry) {
    NoteState now;
    if (!StateOf(ids, now)) return;
    std::vector<QuietNote>& notes = QuietNotes();
    std::erase_if(notes, [&ids](const QuietNote& note) { return note.ids == ids; });
    if (notes.size() >= kQuietNotesKept) notes.erase(notes.begin());
    notes.push_back({now, ids, {entries_.begin() + static_cast<std::ptrdiff_t>(firstEntry), entries_.end()}});
}

AcDbObjectIdArray SolidsOnLoan::Note(const AcDbObjectIdArray& ids) {
    if (entries_.empty()) builtAtNote_ = PvSolidBody::SolidsBuilt();
    if (TakeQuietNote(ids)) return {};
    // The note is kept only when taking it changed nothing it rests on.
    NoteState before;
    const bool told = StateOf(ids, before);
    const std::size_t firstEntry = entries_.size();
    const std::size_t heldBefore = held_.size();
    AcDbObjectIdArray unmeasured;
    std::vector<const PvSolidBody*> bodies;
    AcArray<PvSteelData*> parts;
    const std::size_t count = static_cast<std::size_t>(ids.length());
    if (entries_.empty()) entries_.reserve(count);
    for (std::size_t at = 0; at < count; ++at) {
        acdbPrefetchAhead(ids.asArrayPtr(), count, at, kObjectsAhead, PvSteelData::CalculatedEntityBytes());
        if (at + kBodiesAhead < count) PrefetchBodyOf(ids[static_cast<int>(at + kBodiesAhead)]);
        const AcDbObjectId& id = ids[static_cast<int>(at)];
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        BodiesOf(*entity, bodies, parts);
        // A body whose figures come from its data (a node's cube) is measured unbuilt.
        const PvSolidBody* own = bodies.front();
        if (own == nullptr || !(own->HasCurrentFigures() || own->FiguresFromData())) unmeasured.append(id);
        Entry entry{id, bodies.size(), held_.size(), 0};
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i] != nullptr && bodies[i]->HoldsSolids()) held_.push_back(i);
        entry.heldEnd = held_.size();
        entity->close();
        entries_.push_back(entry);
    }
    NoteState after;
    if (told && unmeasured.isEmpty() && held_.size() == heldBefore && StateOf(ids, after) && after == before)
        KeepQuietNote(ids, firstEntry);
    return unmeasured;
}

int SolidsOnLoan::Release() const {
    if (PvSolidBody::SolidsBuilt() == builtAtNote_) return 0;
    int released = 0;
    PvSolidBody::SolidList dropped;
    std::vector<const PvSolidBody*> bodies;
    AcArray<PvSteelData*> parts;
    for (const Entry& entry : entries_) {
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, entry.id, AcDb::kForRead) != Acad::eOk) continue;
        BodiesOf(*entity, bodies, parts);
        // A node whose parts changed meanwhile is left as it is.
        if (bodies.size() == entry.bodies) {
            const auto heldBegin = held_.begin() + static_cast<std::ptrdiff_t>(entry.heldBegin);
            const auto heldEnd = held_.begin() + static_cast<std::ptrdiff_t>(entry.heldEnd);
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                if (bodies[i] == nullptr || std::find(heldBegin, heldEnd, i) != heldEnd) continue;
                bodies[i]->ReleaseSolidsInto(dropped);
                ++released;
            }
        }
        entity->close();
    }
    // The solids are the bodies' no longer, and go on every core.
    FreeOnThreads(dropped);
    return released;
}

}  // namespace pventities
