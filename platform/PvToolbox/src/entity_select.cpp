/*
 * Lets the user or the program select entities and delivers their ids. The constructor settles the
 * mode, and doIt clears the earlier result, builds a filter from the type and layer lists and
 * passes control to one of three ways: the whole drawing, a single pick or a free selection. These
 * share the id list, pick order, pick point and status, which describe the latest doIt call only.
 */
#include <memory>
#include <vector>

#include "PvToolbox/EntSelect.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"

namespace {

struct FilterDeleter {
    void operator()(resbuf* list) const { acutRelRb(list); }
};
using FilterList = std::unique_ptr<resbuf, FilterDeleter>;

// The host's filter list of the two comma lists; none when both are empty.
FilterList filterOf(const CString& types, const CString& layers) {
    // With both lists given an entity has to match both. A null list means no restriction.
    const bool byType = !types.IsEmpty();
    const bool byLayer = !layers.IsEmpty();
    if (byType && byLayer) return FilterList(acutBuildList(RTDXF0, types.GetString(), 8, layers.GetString(), 0));
    if (byType) return FilterList(acutBuildList(RTDXF0, types.GetString(), 0));
    if (byLayer) return FilterList(acutBuildList(8, layers.GetString(), 0));
    return nullptr;
}

}  // namespace

// A mode other than X, S or empty is taken as the prompt when none was given: "Pick walls" with an
// empty prompt asks "Pick walls" for a free selection. The text comes from mode, because mode_ is
// already in capitals.
EntSelect::EntSelect(const CString& mode, const CString& prompt) : mode_(mode), prompt_(prompt) {
    mode_.MakeUpper();
    if (mode_.IsEmpty() || mode_ == "X" || mode_ == "S") return;
    if (prompt_.IsEmpty()) prompt_ = mode;
    mode_.Empty();
}

bool EntSelect::doIt() {
    // Reset first, so that an object used again in a loop does not show the ids or status of the
    // call before.
    ids_.setLogicalLength(0);
    pickOrder_.setLogicalLength(0);
    pickPoint_ = AcGePoint3d::kOrigin;
    status_ = kNormal;
    takeBack_ = false;
    end_ = false;
    const FilterList filter = filterOf(types_, layers_);
    bool selected = false;
    if (mode_ == "X") {
        selected = selectAll(filter.get());
    } else if (mode_ == "S") {
        selected = pickOne(filter.get());
    } else {
        selected = askObjects(filter.get());
    }
    if (!selected) {
        ids_.setLogicalLength(0);
        pickOrder_.setLogicalLength(0);
    }
    // A selection that went through but yielded no ids also counts as false, with the status still
    // normal.
    return selected && !ids_.isEmpty();
}

bool EntSelect::selectAll(const resbuf* filter) {
    ads_name set;
    // A drawing with no matching entity ends here as well, with the error status.
    if (acedSSGet("X", nullptr, nullptr, filter, set) != RTNORM) {
        status_ = kError;
        return false;
    }
    SSNameToObjIDArray(set, ids_);
    // The set is released as soon as its ids are copied, since the host allows only a limited
    // number of open sets.
    acedSSFree(set);
    pickOrder_ = ids_;
    return true;
}

bool EntSelect::pickOne(const resbuf* filter) {
    ads_name entity;
    // Starts at zero because the point is copied to pickPoint_ before the answer is examined.
    ads_point point = {0, 0, 0};
    const int answer = acedEntSel(prompt_.IsEmpty() ? nullptr : prompt_.GetString(), entity, point);
    pickPoint_.set(point[0], point[1], point[2]);
    if (answer == RTCAN || answer == RTNONE) {
        // Enter at a single pick ends it as Esc does; only Esc ends the command's loop.
        status_ = kCancel;
        end_ = answer == RTCAN;
        return false;
    }
    AcDbObjectId id;
    if (answer != RTNORM || acdbGetObjectId(id, entity) != Acad::eOk) {
        status_ = kError;
        return false;
    }
    // The single pick takes no filter of its own, so the entity is tested after it has been
    // picked.
    if (!aced::entityPassesFilter(id, filter)) {
        acutPrintf("\n选中的对象不合要求。\n");
        status_ = kError;
        return false;
    }
    ids_.append(id);
    pickOrder_ = ids_;
    return true;
}

bool EntSelect::askObjects(const resbuf* filter) {
    std::vector<AcDbObjectId> chosen;
    aced::SelectionReport report;
    const int answer = aced::selectObjects(filter, chosen, &report, prompt_.GetString());
    // Taken over before the answer is judged, so they are available after a cancelled selection
    // too.
    takeBack_ = report.tookBack;
    if (report.lastPick) pickPoint_ = *report.lastPick;
    if (answer == RTCAN) {
        status_ = kCancel;
        end_ = true;
        return false;
    }
    if (answer != RTNORM) {
        status_ = kError;
        return false;
    }
    for (const AcDbObjectId& id : chosen) ids_.append(id);
    for (const AcDbObjectId& id : report.pickOrder) pickOrder_.append(id);
    return true;
}

// Appends to ids in the set's order. Entries that give no id are skipped without changing the
// result; false means only that the set's length could not be read.
bool SSNameToObjIDArray(const ads_name selectionSet, AcDbObjectIdArray& ids) {
    Adesk::Int32 count = 0;
    if (acedSSLength(selectionSet, &count) != RTNORM) return false;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(selectionSet, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) ids.append(id);
    }
    return true;
}
