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
#include "place_table.h"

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
};

// A cube's key: the low kAxisBits of each of its indices, and the top bit set so that
// no key is 0. Cubes 2^kAxisBits apart along an axis (67 km) share a key: the members of
// both are offered to a look, and the caller's comparison tells them apart.
constexpr int kAxisBits = 21;

PlaceTable::Key CellKey(const Cell& cell) {
    constexpr std::uint64_t kAxisMask = (std::uint64_t{1} << kAxisBits) - 1;
    const auto axis = [](std::int64_t v, int shift) { return (static_cast<std::uint64_t>(v) & kAxisMask) << shift; };
    return std::uint64_t{1} << 63 | axis(cell.x, 0) | axis(cell.y, kAxisBits) | axis(cell.z, 2 * kAxisBits);
}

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

    // Each arrives when the write open ended: the member is whole and may be read. A
    // member appended is new to the drawing: it has no place to leave.
    void objectAppended(const AcDbDatabase*, const AcDbObject* dbObj) override { File(dbObj); }
    void objectModified(const AcDbDatabase*, const AcDbObject* dbObj) override { Refile(dbObj); }
    void objectErased(const AcDbDatabase*, const AcDbObject* dbObj, Adesk::Boolean) override { Refile(dbObj); }
    void goodbye(const AcDbDatabase* db) override;

    std::vector<AcDbObjectId> Near(const AcGePoint3d& middle);

private:
    // A member changed: filed again under its place now (or no longer, once erased or
    // moved out of model space).
    void Refile(const AcDbObject* object);
    void File(const AcDbObject* object);
    void FileModelSpace();
    void FileMember(const PvProfiledBar& member, Handle handle);
    void Unfile(Handle handle);
    void AddCandidates(Handle handle, std::vector<AcDbObjectId>& into) const;

    AcDbDatabase& db_;
    // The model space filed: another one means the drawing was read anew.
    AcDbObjectId space_;
    PlaceTable byCell_;  // a cube's key, a member's handle
    PlaceTable cellOf_;  // a member's handle, its cube's key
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
    if (space_.isNull() || PvProfiledBar::cast(object) == nullptr) return;
    Unfile(object->objectId().handle().value());
    File(object);
}

void MemberPlaces::File(const AcDbObject* object) {
    const PvProfiledBar* member = PvProfiledBar::cast(object);
    if (member == nullptr || space_.isNull() || member->isErased()) return;
    const Handle handle = object->objectId().handle().value();
    if (handle != 0) FileMember(*member, handle);  // 0: not in a drawing
}

void MemberPlaces::Unfile(Handle handle) {
    if (!outside_.empty() && outside_.erase(handle) != 0) return;
    PlaceTable::Key cell = 0;
    if (!cellOf_.FindFirst(handle, cell)) return;
    cellOf_.Remove(handle, cell);
    byCell_.Remove(cell, handle);
}

void MemberPlaces::FileModelSpace() {
    byCell_.Clear();
    cellOf_.Clear();
    outside_.clear();
    space_ = db_.modelSpaceId();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, space_, AcDb::kForRead) != Acad::eOk) return;
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    byCell_.Reserve(ids.size());
    cellOf_.Reserve(ids.size());
    for (const AcDbObjectId& id : ids) {
        PvProfiledBar* member = nullptr;
        if (acdbOpenObject(member, id, AcDb::kForRead) != Acad::eOk) continue;  // erased, or not a member
        FileMember(*member, id.handle().value());
        member->close();
    }
}

void MemberPlaces::FileMember(const PvProfiledBar& member, Handle handle) {
    AcGePoint3d middle;
    if (member.ownerId() != space_ || !WorldPlaceOf(member, middle)) return;
    if (!InGrid(middle, 0.0)) {
        outside_.insert(handle);
        return;
    }
    const PlaceTable::Key cell = CellKey(CellOf(middle));
    byCell_.Add(cell, handle);
    cellOf_.Add(handle, cell);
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
            for (std::int64_t z = low.z; z <= high.z; ++z)
                byCell_.ForEach(CellKey(Cell{x, y, z}), [&](Handle handle) { AddCandidates(handle, found); });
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
