/*
 * Collects the ids of model space entities by layer, type and position. The selections all run
 * through forEachEntity, which opens the entities one after another; most go by way of
 * selectWhere, which checks the names and then an optional geometric test, while
 * SelectEntityByLayers serves several layer lists in a single walk. Ids are appended in creation
 * order. Entities that cannot be opened are passed over.
 */
#include <array>
#include <functional>
#include <vector>

#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/polyline.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"

namespace {

// A comma list as its pieces; an empty list matches anything.
struct NameList {
    CStringArray names;
    bool caseless = false;
    bool matches(const char* name) const {
        if (names.GetSize() == 0) return true;
        // A missing name is compared as an empty one; listOf drops empty pieces, so it fails every
        // list that still has names.
        if (name == nullptr) name = "";
        if (!caseless) {
            for (int i = 0; i < names.GetSize(); ++i)
                if (names[i] == name) return true;
            return false;
        }
        const CString candidate(name);
        for (int i = 0; i < names.GetSize(); ++i)
            if (candidate.CompareNoCase(names[i]) == 0) return true;
        return false;
    }
};

// Empty pieces are dropped, so "A,,B" means A and B, and "," leaves an empty list, which matches
// anything. The loop runs backwards because RemoveAt shifts the later items.
NameList listOf(const CString& text, bool caseless) {
    NameList list;
    list.caseless = caseless;
    CGlobl_Fun::StrToStrAry(text, ",", list.names);
    for (int i = list.names.GetSize() - 1; i >= 0; --i) {
        if (list.names[i].IsEmpty()) list.names.RemoveAt(i);
    }
    return list;
}

using EntityTest = std::function<bool(const AcDbEntity*)>;

// How far ahead of the entity being visited its successors' objects are fetched (their
// slots twice as far): the walk is led by the memory each first touch waits for.
constexpr std::size_t kObjectsAhead = 8;

// Calls visit(id, entity, layer) for every entity of the working database's model space,
// in creation order, each open for read meanwhile; false without a working database.
bool forEachEntity(const std::function<void(const AcDbObjectId&, const AcDbEntity*, const char*)>& visit) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return false;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return false;
    // The ids are copied out and the space is closed first, so visitors do not run with the block
    // table record open.
    const std::vector<AcDbObjectId> entityIds = space->entityIds();
    space->close();
    for (std::size_t i = 0; i < entityIds.size(); ++i) {
        acdbPrefetchAhead(entityIds.data(), entityIds.size(), i, kObjectsAhead);
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, entityIds[i], AcDb::kForRead) != Acad::eOk) continue;
        visit(entityIds[i], entity, entity->layerName());
        entity->close();
    }
    return true;
}

// Appends to ids without clearing it or looking for duplicates, and returns only the number added
// by this call. The name checks come first, so the geometric test runs just for entities that pass
// them; an empty test accepts them all.
int selectWhere(AcDbObjectIdArray& ids, const CString& layers, const CString& types, const EntityTest& test) {
    const NameList layerList = listOf(layers, false);
    const NameList typeList = listOf(types, true);
    int found = 0;
    forEachEntity([&](const AcDbObjectId& id, const AcDbEntity* entity, const char* layer) {
        if (!layerList.matches(layer) || !typeList.matches(entity->isA()->dxfName()) || (test && !test(entity))) return;
        ids.append(id);
        ++found;
    });
    return found;
}

// Boxes are apart once a gap on one axis exceeds the tolerance. Spans 0..10 and 10.5..20 meet with
// tolerance 1, since 10.5 is not above 11, but not with 0.1.
bool boxesMeet(const AcDbExtents& a, const AcDbExtents& b, double tolerance) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a.minPoint()[axis] > b.maxPoint()[axis] + tolerance) return false;
        if (b.minPoint()[axis] > a.maxPoint()[axis] + tolerance) return false;
    }
    return true;
}

double distanceToSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGeVector2d ab = b - a;
    const double length2 = ab.dotProduct(ab);
    double t = length2 > 0 ? (p - a).dotProduct(ab) / length2 : 0.0;
    // Clamping keeps the nearest point on the segment: for a (0,0), b (10,0) and p (13,4), t drops
    // from 1.3 to 1 and the distance is 5. A segment of zero length has t = 0 and measures to a.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return (p - (a + ab * t)).length();
}

// Inside the closed outline by the crossing rule, or within tolerance of an edge.
bool insideOutline(const AcGePoint2d& p, const std::vector<AcGePoint2d>& outline, double tolerance) {
    bool inside = false;
    const std::size_t n = outline.size();
    // j trails i and starts at the last point, so the closing edge is tested without the first
    // point being repeated.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const AcGePoint2d& a = outline[i];
        const AcGePoint2d& b = outline[j];
        if (distanceToSegment(p, a, b) <= tolerance) return true;
        // Counts edges crossed by a ray towards larger x. The strict comparison on both ends
        // counts a vertex at the height of p once for an edge passing through it, and skips level
        // edges, so the divisor is never zero. In a square 0..10, (5,5) crosses only the edge x =
        // 10 and is inside; (-5,5) crosses two and is outside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// An entity is taken when all four plan corners of its extents are inside the outline or within
// tolerance of an edge; heights play no part. Entities without extents are left out, and fewer
// than three points select nothing.
int selectInOutline(AcDbObjectIdArray& ids, const std::vector<AcGePoint2d>& outline, const CString& layers,
                    const CString& types, double tolerance) {
    if (outline.size() < 3) return 0;
    return selectWhere(ids, layers, types, [&](const AcDbEntity* entity) {
        AcDbExtents box;
        if (entity->getGeomExtents(box) != Acad::eOk) return false;
        const AcGePoint3d& lo = box.minPoint();
        const AcGePoint3d& hi = box.maxPoint();
        for (const AcGePoint2d& corner :
             {AcGePoint2d(lo.x, lo.y), AcGePoint2d(hi.x, lo.y), AcGePoint2d(hi.x, hi.y), AcGePoint2d(lo.x, hi.y)}) {
            if (!insideOutline(corner, outline, tolerance)) return false;
        }
        return true;
    });
}

}  // namespace

int PVToolKit::SelectEntity(AcDbObjectIdArray& ids, const CString& layers, const CString& types) {
    return selectWhere(ids, layers, types, nullptr);
}

// found is rebuilt with one array per layer list, in the same order, so earlier contents are lost.
// An entity goes into every list its layer matches, and a blank list takes all entities.
void PVToolKit::SelectEntityByLayers(std::vector<AcDbObjectIdArray>& found, const CStringArray& layerLists) {
    std::vector<NameList> lists;
    for (INT_PTR i = 0; i < layerLists.GetSize(); ++i) lists.push_back(listOf(layerLists[i], false));
    found.assign(lists.size(), AcDbObjectIdArray());
    // Entities come layer by layer, mostly: the lists each layer matches are kept for the
    // layers met last. A layer's name is the same text for every entity on it, and no
    // entity changes nor goes while the walk reads them, so one address is one name.
    struct Matched {
        const char* layer = nullptr;
        std::vector<std::size_t> lists;
    };
    std::array<Matched, 8> recent;
    std::size_t next = 0;
    const auto matchedBy = [&](const char* layer) -> const std::vector<std::size_t>& {
        for (const Matched& kept : recent)
            if (kept.layer == layer && layer != nullptr) return kept.lists;
        // The slots are reused in turn: the ninth miss has next = 8 and overwrites slot 0. The
        // returned reference holds only until its slot is refilled, so it must be used before
        // further lookups.
        Matched& kept = recent[next++ % recent.size()];
        kept.layer = layer;
        kept.lists.clear();
        for (std::size_t i = 0; i < lists.size(); ++i)
            if (lists[i].matches(layer)) kept.lists.push_back(i);
        return kept.lists;
    };
    forEachEntity([&](const AcDbObjectId& id, const AcDbEntity*, const char* layer) {
        for (const std::size_t i : matchedBy(layer)) found[i].append(id);
    });
}

// Touching the extents is enough here, in all three axes, whereas the outline selections want the
// entity's box inside.
int PVToolKit::SelectEntity(AcDbObjectIdArray& ids, const AcDbExtents& extents, const CString& layers,
                            const CString& types, double tolerance) {
    return selectWhere(ids, layers, types, [&](const AcDbEntity* entity) {
        AcDbExtents box;
        return entity->getGeomExtents(box) == Acad::eOk && boxesMeet(box, extents, tolerance);
    });
}

int PVToolKit::SelectEntityByPolyline(AcDbObjectIdArray& ids, const AcDbPolyline* outline, const CString& layers,
                                      const CString& types, double tolerance) {
    if (outline == nullptr) return 0;
    std::vector<AcGePoint2d> points;
    // Only the vertices are read, so an arc segment counts as its chord; the last vertex is joined
    // to the first whether or not the polyline is closed.
    for (unsigned int i = 0; i < outline->numVerts(); ++i) {
        AcGePoint3d point;
        outline->getPointAt(i, point);
        points.emplace_back(point.x, point.y);
    }
    return selectInOutline(ids, points, layers, types, tolerance);
}

int PVToolKit::SelectEntityByPointArray(AcDbObjectIdArray& ids, const AcGePoint3dArray& outline, const CString& layers,
                                        const CString& types, double tolerance) {
    std::vector<AcGePoint2d> points;
    for (int i = 0; i < outline.length(); ++i) points.emplace_back(outline[i].x, outline[i].y);
    return selectInOutline(ids, points, layers, types, tolerance);
}
