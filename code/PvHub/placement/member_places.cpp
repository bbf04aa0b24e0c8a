#include "member_places.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "PvEntities/ProfiledBar.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/database_reactor.h"
#include "acdb/open_object.h"
#include "equal_members.h"

namespace pvhub {

namespace {

// Middles are filed in cubes of kCellSize; a look reaches kReach around the middle
// asked for, more than the tolerance, so that a middle within the tolerance across a
// cube's face is found whatever the rounding. Middles beyond kGridLimit (or not finite)
// are kept apart and offered to every look.
constexpr double kCellSize = 8 * kSamePlaceTol;
constexpr double kReach = 2 * kSamePlaceTol;
constexpr double kGridLimit = 1e12;

struct Cell {
    std::int64_t x = 0, y = 0, z = 0;
    bool operator==(const Cell&) const = default;
};

struct CellHash {
    static std::uint64_t Mix(std::uint64_t h) {
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return h ^ (h >> 31);
    }
    std::size_t operator()(const Cell& c) const {
        const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
        return static_cast<std::size_t>(Mix(u(c.x) + Mix(u(c.y) + Mix(u(c.z)))));
    }
};

bool InGrid(const AcGePoint3d& p, double margin) {
    for (double v : {p.x, p.y, p.z})
        if (!std::isfinite(v) || std::fabs(v) >= kGridLimit + margin) return false;
    return true;
}

std::int64_t CellIndex(double v) { return static_cast<std::int64_t>(std::floor(v / kCellSize)); }

Cell CellOf(const AcGePoint3d& p) { return Cell{CellIndex(p.x), CellIndex(p.y), CellIndex(p.z)}; }

// Handles rather than ids: they stay plain values when the drawing is read anew.
using Handle = Adesk::UInt64;

class MemberPlaces : public AcDbDatabaseReactor {
public:
    explicit MemberPlaces(AcDbDatabase& db) : db_(db) {}

    void objectAppended(const AcDbDatabase*, const AcDbObject* dbObj) override { Note(dbObj); }
    void objectModified(const AcDbDatabase*, const AcDbObject* dbObj) override { Note(dbObj); }
    void objectErased(const AcDbDatabase*, const AcDbObject* dbObj, Adesk::Boolean) override { Note(dbObj); }
    void goodbye(const AcDbDatabase* db) override;

    std::vector<AcDbObjectId> Near(const AcGePoint3d& middle);

private:
    // A member changed: its place is looked at again when next asked.
    void Note(const AcDbObject* object);
    void FileModelSpace();
    void FilePending();
    // Files the member under its middle; false while it is open for write elsewhere.
    bool File(Handle handle);
    void Unfile(Handle handle);
    void AddCandidates(const std::vector<Handle>& handles, std::vector<AcDbObjectId>& into) const;

    AcDbDatabase& db_;
    // The model space filed: another one means the drawing was read anew.
    AcDbObjectId space_;
    std::unordered_map<Cell, std::vector<Handle>, CellHash> byCell_;
    std::unordered_map<Handle, Cell> cellOf_;
    std::unordered_set<Handle> outside_;
    std::unordered_set<Handle> pending_;
};

std::unordered_map<const AcDbDatabase*, std::unique_ptr<MemberPlaces>>& Indexes() {
    // Detaches what is left when the program ends, before the drawings that outlive it
    // would tell a deleted reactor goodbye.
    struct Registry : std::unordered_map<const AcDbDatabase*, std::unique_ptr<MemberPlaces>> {
        ~Registry() {
            for (auto& [db, places] : *this) db->removeReactor(places.get());
        }
    };
    static Registry registry;
    return registry;
}

void MemberPlaces::goodbye(const AcDbDatabase* db) { Indexes().erase(db); }

void MemberPlaces::Note(const AcDbObject* object) {
    if (PvProfiledBar::cast(object) == nullptr) return;
    const Handle handle = object->objectId().handle().value();
    Unfile(handle);
    pending_.insert(handle);
}

void MemberPlaces::Unfile(Handle handle) {
    if (outside_.erase(handle) != 0) return;
    auto filed = cellOf_.find(handle);
    if (filed == cellOf_.end()) return;
    auto cell = byCell_.find(filed->second);
    std::vector<Handle>& handles = cell->second;
    for (Handle& h : handles) {
        if (h != handle) continue;
        h = handles.back();
        handles.pop_back();
        break;
    }
    if (handles.empty()) byCell_.erase(cell);
    cellOf_.erase(filed);
}

void MemberPlaces::FileModelSpace() {
    byCell_.clear();
    cellOf_.clear();
    outside_.clear();
    pending_.clear();
    space_ = db_.modelSpaceId();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, space_, AcDb::kForRead) != Acad::eOk) return;
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) pending_.insert(id.handle().value());
}

void MemberPlaces::FilePending() {
    std::unordered_set<Handle> waiting;
    waiting.swap(pending_);
    for (Handle handle : waiting)
        if (!File(handle)) pending_.insert(handle);
}

bool MemberPlaces::File(Handle handle) {
    Unfile(handle);
    AcDbObjectId id;
    if (db_.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return true;
    PvProfiledBar* member = nullptr;
    const Acad::ErrorStatus opened = acdbOpenObject(member, id, AcDb::kForRead);
    if (opened == Acad::eWasOpenForWrite) return false;
    if (opened != Acad::eOk) return true;  // erased, or not a member
    AcGePoint3d middle;
    const bool placed = member->ownerId() == space_ && WorldMiddleOf(*member, middle);
    member->close();
    if (!placed) return true;
    if (!InGrid(middle, 0.0)) {
        outside_.insert(handle);
        return true;
    }
    const Cell cell = CellOf(middle);
    byCell_[cell].push_back(handle);
    cellOf_[handle] = cell;
    return true;
}

void MemberPlaces::AddCandidates(const std::vector<Handle>& handles, std::vector<AcDbObjectId>& into) const {
    for (Handle handle : handles) {
        AcDbObjectId id;
        if (db_.getAcDbObjectId(id, false, AcDbHandle(handle)) == Acad::eOk) into.push_back(id);
    }
}

std::vector<AcDbObjectId> MemberPlaces::Near(const AcGePoint3d& middle) {
    if (db_.modelSpaceId() != space_) FileModelSpace();
    FilePending();
    std::vector<AcDbObjectId> found;
    AddCandidates(std::vector<Handle>(outside_.begin(), outside_.end()), found);
    if (!InGrid(middle, kReach)) return found;
    const Cell low = CellOf(middle - AcGeVector3d(kReach, kReach, kReach));
    const Cell high = CellOf(middle + AcGeVector3d(kReach, kReach, kReach));
    for (std::int64_t x = low.x; x <= high.x; ++x)
        for (std::int64_t y = low.y; y <= high.y; ++y)
            for (std::int64_t z = low.z; z <= high.z; ++z) {
                auto cell = byCell_.find(Cell{x, y, z});
                if (cell != byCell_.end()) AddCandidates(cell->second, found);
            }
    return found;
}

}  // namespace

std::vector<AcDbObjectId> MembersNear(AcDbDatabase& db, const AcGePoint3d& middle) {
    auto& indexes = Indexes();
    auto it = indexes.find(&db);
    if (it == indexes.end()) {
        auto places = std::make_unique<MemberPlaces>(db);
        db.addReactor(places.get());
        it = indexes.emplace(&db, std::move(places)).first;
    }
    return it->second->Near(middle);
}

void ForgetMemberPlaces() {
    auto& indexes = Indexes();
    for (auto& [db, places] : indexes) db->removeReactor(places.get());
    indexes.clear();
}

}  // namespace pvhub
