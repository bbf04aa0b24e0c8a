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
// are kept apart and offered to every look. Cubes large against the reach keep a look
// to one or two cubes mostly (each a probe of the table, out of the processor's caches
// in a large drawing); members whose middles share a cube are rare and only cost an
// opening each.
constexpr double kCellSize = 32 * kSamePlaceTol;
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

    // Each arrives when the write open ended: the member is whole and may be read.
    void objectAppended(const AcDbDatabase*, const AcDbObject* dbObj) override { Refile(dbObj); }
    void objectModified(const AcDbDatabase*, const AcDbObject* dbObj) override { Refile(dbObj); }
    void objectErased(const AcDbDatabase*, const AcDbObject* dbObj, Adesk::Boolean) override { Refile(dbObj); }
    void goodbye(const AcDbDatabase* db) override;

    std::vector<AcDbObjectId> Near(const AcGePoint3d& middle);

private:
    // A member changed: filed again under its place now (or no longer, once erased or
    // moved out of model space).
    void Refile(const AcDbObject* object);
    void FileModelSpace();
    void FileMember(const PvProfiledBar& member, Handle handle);
    void Unfile(Handle handle);
    void AddCandidates(Handle handle, std::vector<AcDbObjectId>& into) const;

    AcDbDatabase& db_;
    // The model space filed: another one means the drawing was read anew.
    AcDbObjectId space_;
    std::unordered_multimap<Cell, Handle, CellHash> byCell_;
    std::unordered_map<Handle, Cell> cellOf_;
    std::unordered_set<Handle> outside_;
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

void MemberPlaces::Refile(const AcDbObject* object) {
    const PvProfiledBar* member = PvProfiledBar::cast(object);
    if (member == nullptr || space_.isNull()) return;
    const Handle handle = object->objectId().handle().value();
    Unfile(handle);
    if (!member->isErased()) FileMember(*member, handle);
}

void MemberPlaces::Unfile(Handle handle) {
    if (outside_.erase(handle) != 0) return;
    auto filed = cellOf_.find(handle);
    if (filed == cellOf_.end()) return;
    auto [first, last] = byCell_.equal_range(filed->second);
    for (auto at = first; at != last; ++at) {
        if (at->second != handle) continue;
        byCell_.erase(at);
        break;
    }
    cellOf_.erase(filed);
}

void MemberPlaces::FileModelSpace() {
    byCell_.clear();
    cellOf_.clear();
    outside_.clear();
    space_ = db_.modelSpaceId();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, space_, AcDb::kForRead) != Acad::eOk) return;
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    byCell_.reserve(ids.size());
    cellOf_.reserve(ids.size());
    for (const AcDbObjectId& id : ids) {
        PvProfiledBar* member = nullptr;
        if (acdbOpenObject(member, id, AcDb::kForRead) != Acad::eOk) continue;  // erased, or not a member
        FileMember(*member, id.handle().value());
        member->close();
    }
}

void MemberPlaces::FileMember(const PvProfiledBar& member, Handle handle) {
    AcGePoint3d middle;
    if (member.ownerId() != space_ || !WorldMiddleOf(member, middle)) return;
    if (!InGrid(middle, 0.0)) {
        outside_.insert(handle);
        return;
    }
    const Cell cell = CellOf(middle);
    byCell_.emplace(cell, handle);
    cellOf_.emplace(handle, cell);
}

void MemberPlaces::AddCandidates(Handle handle, std::vector<AcDbObjectId>& into) const {
    AcDbObjectId id;
    if (db_.getAcDbObjectId(id, false, AcDbHandle(handle)) == Acad::eOk) into.push_back(id);
}

std::vector<AcDbObjectId> MemberPlaces::Near(const AcGePoint3d& middle) {
    if (db_.modelSpaceId() != space_) FileModelSpace();
    std::vector<AcDbObjectId> found;
    for (Handle handle : outside_) AddCandidates(handle, found);
    if (!InGrid(middle, kReach)) return found;
    const Cell low = CellOf(middle - AcGeVector3d(kReach, kReach, kReach));
    const Cell high = CellOf(middle + AcGeVector3d(kReach, kReach, kReach));
    for (std::int64_t x = low.x; x <= high.x; ++x)
        for (std::int64_t y = low.y; y <= high.y; ++y)
            for (std::int64_t z = low.z; z <= high.z; ++z) {
                auto [first, last] = byCell_.equal_range(Cell{x, y, z});
                for (auto at = first; at != last; ++at) AddCandidates(at->second, found);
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
