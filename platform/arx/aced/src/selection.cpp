// Selection sets and entity picks.
#include "aced/selection.h"

#include <algorithm>
#include <map>

#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "entity_query.h"
#include "keywords.h"
#include "text_util.h"

namespace {

struct SetStore {
    std::map<Adesk::IntPtr, std::vector<AcDbObjectId>> sets;
    Adesk::IntPtr next = 1;
    std::vector<AcDbObjectId> previous;
};

SetStore& store() {
    static SetStore s;
    return s;
}

// Selection sets are told from entity names by this mark in their second word.
constexpr Adesk::IntPtr kSetMark = 0x55535353;

std::vector<AcDbObjectId>* findSet(const ads_name ss) {
    if (ss == nullptr || ss[1] != kSetMark) return nullptr;
    auto it = store().sets.find(ss[0]);
    return it != store().sets.end() ? &it->second : nullptr;
}

void newSet(std::vector<AcDbObjectId> ids, ads_name ss) {
    const Adesk::IntPtr number = store().next++;
    store().sets[number] = std::move(ids);
    ss[0] = number;
    ss[1] = kSetMark;
}

// A rectangle in view coordinates from two corners given in world coordinates.
AcDbExtents viewRectangle(const ads_point a, const ads_point b) {
    const AcEdView& view = AcEdView::instance();
    AcDbExtents box;
    AcGePoint3d pa = view.toView(AcGePoint3d(a[0], a[1], a[2]));
    AcGePoint3d pb = view.toView(AcGePoint3d(b[0], b[1], b[2]));
    box.addPoint(AcGePoint3d(pa.x, pa.y, 0));
    box.addPoint(AcGePoint3d(pb.x, pb.y, 0));
    return box;
}

bool inside(const AcDbExtents& box, const AcDbExtents& rect) {
    return box.minPoint().x >= rect.minPoint().x && box.maxPoint().x <= rect.maxPoint().x &&
           box.minPoint().y >= rect.minPoint().y && box.maxPoint().y <= rect.maxPoint().y;
}

bool meets(const AcDbExtents& box, const AcDbExtents& rect) {
    return box.minPoint().x <= rect.maxPoint().x && box.maxPoint().x >= rect.minPoint().x &&
           box.minPoint().y <= rect.maxPoint().y && box.maxPoint().y >= rect.minPoint().y;
}

enum class Test { kInside, kMeets, kAny };

std::vector<AcDbObjectId> collect(const resbuf* filter, Test test, const AcDbExtents& rect) {
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : aced::modelSpaceEntities()) {
        const std::optional<aced::EntityFacts> facts = aced::entityFacts(id);
        if (!facts || !aced::passesFilter(*facts, filter)) continue;
        if (test != Test::kAny) {
            if (!facts->viewBox) continue;
            if (test == Test::kInside ? !inside(*facts->viewBox, rect) : !meets(*facts->viewBox, rect)) continue;
        }
        ids.push_back(id);
    }
    return ids;
}

// The pick box around a point, in view coordinates.
AcDbExtents pickBox(const ads_point point) {
    const AcEdView& view = AcEdView::instance();
    const double half = aced::shortVariable("PICKBOX") * view.unitsPerPixel();
    const AcGePoint3d p = view.toView(AcGePoint3d(point[0], point[1], point[2]));
    return AcDbExtents(AcGePoint3d(p.x - half, p.y - half, 0), AcGePoint3d(p.x + half, p.y + half, 0));
}

// The entity on top at a point: the latest created whose box meets the pick box.
std::vector<AcDbObjectId> pickAt(const ads_point point, const resbuf* filter) {
    std::vector<AcDbObjectId> hits = collect(filter, Test::kMeets, pickBox(point));
    if (hits.size() > 1) hits.erase(hits.begin(), hits.end() - 1);
    return hits;
}

std::vector<AcDbObjectId> filtered(const std::vector<AcDbObjectId>& ids, const resbuf* filter) {
    std::vector<AcDbObjectId> result;
    for (const AcDbObjectId& id : ids) {
        if (id.isErased()) continue;
        const std::optional<aced::EntityFacts> facts = aced::entityFacts(id);
        if (facts && aced::passesFilter(*facts, filter)) result.push_back(id);
    }
    return result;
}

std::vector<AcDbObjectId> lastEntity(const resbuf* filter) {
    const std::vector<AcDbObjectId> all = aced::modelSpaceEntities();
    if (all.empty()) return {};
    return filtered({all.back()}, filter);
}

// Adds ids not yet in the set, keeping creation order; the ids it added.
std::vector<AcDbObjectId> merge(std::vector<AcDbObjectId>& into, const std::vector<AcDbObjectId>& more) {
    std::vector<AcDbObjectId> added;
    for (const AcDbObjectId& id : more) {
        if (std::find(into.begin(), into.end(), id) != into.end()) continue;
        into.push_back(id);
        added.push_back(id);
    }
    std::sort(into.begin(), into.end());
    return added;
}

// One line of a user selection; false when the line is no selection item. Records
// the ids the line added and, for a pick, its point.
bool selectionItem(const std::string& line, const resbuf* filter, std::vector<AcDbObjectId>& ids,
                   std::vector<AcDbObjectId>& added, aced::SelectionReport& report) {
    const std::vector<std::string> words = aced::splitWords(line);
    ads_point a, b;
    if (words.size() == 1 && aced::parsePoint(words[0], a)) {
        added = merge(ids, pickAt(a, filter));
        report.lastPick = AcGePoint3d(a[0], a[1], a[2]);
        return true;
    }
    added.clear();
    const std::string mode = words.empty() ? std::string() : aced::upper(words[0]);
    if (words.size() == 3 && (mode == "W" || mode == "C") && aced::parsePoint(words[1], a) &&
        aced::parsePoint(words[2], b)) {
        added = merge(ids, collect(filter, mode == "W" ? Test::kInside : Test::kMeets, viewRectangle(a, b)));
        return true;
    }
    if (words.size() == 1 && mode == "P") {
        added = merge(ids, filtered(store().previous, filter));
        return true;
    }
    if (words.size() == 1 && (mode == "L" || mode == "LAST")) {
        added = merge(ids, lastEntity(filter));
        return true;
    }
    if (words.size() == 1 && mode == "ALL") {
        added = merge(ids, collect(filter, Test::kAny, AcDbExtents()));
        return true;
    }
    if (words.size() == 2 && mode == "HANDLE") {
        if (const std::optional<AcDbObjectId> id = aced::entityByHandle(words[1]))
            added = merge(ids, filtered({*id}, filter));
        return true;
    }
    return false;
}

}  // namespace

namespace aced {

int selectObjects(const resbuf* filter, std::vector<AcDbObjectId>& ids, SelectionReport* report, const ACHAR* prompt) {
    ids.clear();
    const ACHAR* asked = prompt != nullptr && *prompt != '\0' ? prompt : "Select objects: ";
    SelectionReport made;
    // What each line added, so that "u" can take the latest back.
    std::vector<std::vector<AcDbObjectId>> history;
    for (;;) {
        const std::optional<std::string> line = takeAnswer(asked);
        if (!line || isCancel(*line)) return RTCAN;
        if (line->empty()) break;
        if (const std::string word = upper(*line); word == "U" || word == "UNDO") {
            made.tookBack = true;
            std::size_t removed = 0;
            if (!history.empty()) {
                for (const AcDbObjectId& id : history.back()) removed += std::erase(ids, id);
                history.pop_back();
            }
            acutPrintf("%d removed\n", static_cast<int>(removed));
            continue;
        }
        std::vector<AcDbObjectId> added;
        if (!selectionItem(*line, filter, ids, added, made))
            return wrongAnswer("a selection (x,y / w p1 p2 / c p1 p2 / p / last / all / handle h / u)", *line);
        acutPrintf("%d found\n", static_cast<int>(added.size()));
        history.push_back(std::move(added));
    }
    for (const std::vector<AcDbObjectId>& item : history)
        made.pickOrder.insert(made.pickOrder.end(), item.begin(), item.end());
    if (report != nullptr) *report = made;
    if (ids.empty()) return RTERROR;
    store().previous = ids;
    return RTNORM;
}

bool entityPassesFilter(const AcDbObjectId& id, const resbuf* filter) { return !filtered({id}, filter).empty(); }

int liveSelectionSetCount() { return static_cast<int>(store().sets.size()); }

std::vector<AcDbObjectId> selectionSetIds(const ads_name ss) {
    const std::vector<AcDbObjectId>* set = findSet(ss);
    return set != nullptr ? *set : std::vector<AcDbObjectId>{};
}

}  // namespace aced

int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter, ads_name ss) {
    if (ss == nullptr) return RTERROR;
    const auto* p1 = static_cast<const ads_real*>(point1);
    const auto* p2 = static_cast<const ads_real*>(point2);
    std::vector<AcDbObjectId> ids;
    std::string m = mode != nullptr ? aced::upper(mode) : std::string();
    if (!m.empty() && m.front() == '_') m.erase(0, 1);  // the global form of a mode
    if (m.empty()) {
        if (p1 != nullptr) {
            ids = pickAt(p1, filter);
        } else {
            const int status = aced::selectObjects(filter, ids);
            if (status != RTNORM) return status;
        }
    } else if (m == "W" || m == "C") {
        if (p1 == nullptr || p2 == nullptr) return RTERROR;
        ids = collect(filter, m == "W" ? Test::kInside : Test::kMeets, viewRectangle(p1, p2));
    } else if (m == "P") {
        ids = filtered(store().previous, filter);
    } else if (m == "X") {
        ids = collect(filter, Test::kAny, AcDbExtents());
    } else if (m == "L") {
        ids = lastEntity(filter);
    } else {
        return RTERROR;
    }
    if (ids.empty()) return RTERROR;
    store().previous = ids;
    newSet(std::move(ids), ss);
    return RTNORM;
}

int acedSSFree(const ads_name ss) {
    if (findSet(ss) == nullptr) return RTERROR;
    store().sets.erase(ss[0]);
    return RTNORM;
}

int acedSSLength(const ads_name ss, Adesk::Int32* length) {
    const std::vector<AcDbObjectId>* set = findSet(ss);
    if (set == nullptr || length == nullptr) return RTERROR;
    *length = static_cast<Adesk::Int32>(set->size());
    return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 index, ads_name entity) {
    const std::vector<AcDbObjectId>* set = findSet(ss);
    if (set == nullptr || entity == nullptr || index < 0 || index >= static_cast<Adesk::Int32>(set->size()))
        return RTERROR;
    return acdbGetAdsName(entity, (*set)[static_cast<std::size_t>(index)]) == Acad::eOk ? RTNORM : RTERROR;
}

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickPoint) {
    if (entity == nullptr) return RTERROR;
    const std::optional<std::string> line = aced::takeAnswer(prompt != nullptr ? prompt : "Select object: ");
    if (const int code = aced::entSelAnswer(line)) return code;
    const std::vector<std::string> words = aced::splitWords(*line);
    ads_point point = {0, 0, 0};
    std::vector<AcDbObjectId> hit;
    if (words.size() == 1 && aced::parsePoint(words[0], point)) {
        hit = pickAt(point, nullptr);
    } else if (words.size() == 1 && (aced::upper(words[0]) == "LAST" || aced::upper(words[0]) == "L")) {
        hit = lastEntity(nullptr);
    } else if (words.size() == 2 && aced::upper(words[0]) == "HANDLE") {
        if (const std::optional<AcDbObjectId> id = aced::entityByHandle(words[1])) hit = {*id};
    } else {
        return aced::wrongAnswer("an entity pick (x,y / last / handle h)", *line);
    }
    if (hit.empty()) {
        acutPrintf("Nothing selected.\n");
        return RTERROR;
    }
    if (pickPoint != nullptr)
        for (int i = 0; i < 3; ++i) pickPoint[i] = point[i];
    return acdbGetAdsName(entity, hit.front()) == Acad::eOk ? RTNORM : RTERROR;
}

int acdbEntLast(ads_name entity) {
    const std::vector<AcDbObjectId> last = lastEntity(nullptr);
    if (last.empty() || entity == nullptr) return RTERROR;
    return acdbGetAdsName(entity, last.front()) == Acad::eOk ? RTNORM : RTERROR;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity) {
    if (entity == nullptr || entity[1] == kSetMark) return Acad::eInvalidInput;
    id.setFromOldId(entity[0]);
    return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name entity, AcDbObjectId id) {
    if (entity == nullptr) return Acad::eInvalidInput;
    if (id.isNull()) return Acad::eNullObjectId;
    entity[0] = id.asOldId();
    entity[1] = 0;
    return Acad::eOk;
}
