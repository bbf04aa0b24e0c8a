// Selection of finish and decoration members.
#include "PvBaseTools/TjSpecialSelect.h"

#include "PvAttribPlus/ObjectKind.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvBaseTools/SpecialSelect.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "StockParts/ComponentFacade.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"
#include "selection_support.h"

namespace {

using pvtools::IndexOf;

// The non-empty parts of an attribute name separated by ";".
CStringArray NameParts(const CString& name) {
    CStringArray parts, pieces;
    CGlobl_Fun::StrToStrAry(name, ";", pieces);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        if (!pieces[i].IsEmpty()) parts.Add(pieces[i]);
    }
    return parts;
}

CString Joined(const CStringArray& texts) {
    CString joined;
    for (int i = 0; i < texts.GetSize(); ++i) joined += (i == 0 ? "" : ",") + texts[i];
    return joined;
}

}  // namespace

// Saves the current status line text, which the destructor puts back. A kind of 0 or less leaves
// kinds_ empty, so the first usable pick decides the kind. The extents are copied, so the caller
// keeps its own.
TjSpecialSelect::TjSpecialSelect(int kind, const AcDbExtents* extents, double tolerance, int maximum)
    : savedStatus_(pvtools::GetModeMacro()), maximum_(maximum), kind_(kind), tolerance_(tolerance) {
    if (kind > 0) kinds_.Add(kind);
    if (extents != nullptr) extents_ = new AcDbExtents(*extents);
}

// Assignment reaches SetExtents, which deletes the old extents_, so this relies on that member
// starting as null.
TjSpecialSelect::TjSpecialSelect(const TjSpecialSelect& other) { *this = other; }

TjSpecialSelect& TjSpecialSelect::operator=(const TjSpecialSelect& other) {
    // Without this check, self-assignment would delete extents_ in SetExtents and then copy from
    // the deleted object.
    if (this == &other) return *this;
    choiceMade_ = other.choiceMade_;
    choice_ = other.choice_;
    addMode_ = other.addMode_;
    selection_ = other.selection_;
    savedStatus_ = other.savedStatus_;
    maximum_ = other.maximum_;
    cancelled_ = other.cancelled_;
    lastPick_ = other.lastPick_;
    kind_ = other.kind_;
    kinds_.Copy(other.kinds_);
    // Makes a separate copy of the extents, since each object deletes its own in the destructor.
    SetExtents(other.extents_, other.tolerance_);
    currentKind_ = other.currentKind_;
    highlighted_ = other.highlighted_;
    firstMember_ = other.firstMember_;
    return *this;
}

TjSpecialSelect::~TjSpecialSelect() {
    delete extents_;
    pvtools::SetModeMacro(savedStatus_);
    // Only Pass sets this flag, so a selection made by doAll alone is not touched here.
    if (highlighted_) {
        for (int i = 0; i < selection_.length(); ++i) HightLightAsighObject(selection_[i], false);
    }
}

// The old extents are deleted before the new ones are read, so the argument must not point to this
// object's own extents_. Null removes the limit, and doAll then selects by layers and types alone.
bool TjSpecialSelect::SetExtents(const AcDbExtents* extents, double tolerance) {
    delete extents_;
    extents_ = extents != nullptr ? new AcDbExtents(*extents) : nullptr;
    tolerance_ = tolerance;
    return true;
}

void TjSpecialSelect::AppendSelectArea(int kind) {
    kinds_.Add(kind);
    // The first listed kind becomes kind_ only while none is set; later calls just lengthen the
    // list.
    if (kind_ <= 0) kind_ = kinds_[0];
}

bool TjSpecialSelect::GetObjBaseObjKind(const AcDbObjectId& id, AcDbObjectId& baseId, int& kind, CString& attName) {
    return SpecialSelect::GetObjBaseObjKind(id, baseId, kind, attName);
}

void TjSpecialSelect::HightLightAsighObject(const AcDbObjectId& id, bool on) {
    SpecialSelect::HightLightAsighObject(id, on);
}

CString TjSpecialSelect::GetKindName() const {
    // The kind fixed by picking wins over the first listed kind; -1 is passed on when neither
    // exists.
    return pvtools::KindDisplayName(currentKind_ >= 0 ? currentKind_ : (kinds_.GetSize() > 0 ? kinds_[0] : -1));
}

void TjSpecialSelect::ShowAddStatus() const {
    CString text;
    text.Format("已选%i个%s%s<按TAB键切换(增加/移除)状态；按S键选择相同名称的构件>", selection_.length(), GetKindName(),
                addMode_ ? "<-<-增加" : "->->移除");
    pvtools::SetModeMacro(text);
}

// Runs the interactive selection: keys change the mode or end it, and each picked point goes to
// Pass. Enter, space or a right click gives true only if something is selected. Esc or a cancelled
// read sets cancelled_ and gives false.
bool TjSpecialSelect::doIt() {
    bool sameName = false;
    CString firstName;
    for (;;) {
        int type = 0;
        resbuf input;
        const int status = acedGrRead(14, &type, &input);
        if (status == RTCAN) {
            cancelled_ = true;
            return false;
        }
        if (status != RTNORM) return false;
        if (type == 2) {
            const int key = input.resval.rint;
            // The order of these tests gives the keys their priority. Pan, zoom, Enter, space and
            // Esc come before choice_, so a choice_ equal to one of them is never reached. choice_
            // in turn comes before the mode keys, so a choice_ of 's' would hide the lower-case
            // same-name key.
            if (key == 'n') {
                acedCommand(RTSTR, "_.rtpan", 0);
            } else if (key == 'o') {
                acedCommand(RTSTR, "_.rtzoom", RTSTR, "", 0);
            } else if (key == 13 || key == 32) {
                return selection_.length() > 0;
            } else if (key == 27) {
                cancelled_ = true;
                return false;
            } else if (choice_ != 0 && key == static_cast<unsigned char>(choice_)) {
                choiceMade_ = true;
                return true;
            } else {
                if (key == 9) addMode_ = !addMode_;
                if (key == 'a' || key == 'A') addMode_ = true;
                if (key == 'r' || key == 'R') addMode_ = false;
                if (key == 's' || key == 'S') {
                    // Stays on until this call of doIt returns; no key switches it off.
                    sameName = true;
                    acutPrintf("\n已转为选择相同名称状态\n");
                }
                ShowAddStatus();
            }
        } else if (type == 25 || type == 12) {
            return selection_.length() > 0;
        } else if (type == 3) {
            lastPick_.set(input.resval.rpoint[0], input.resval.rpoint[1], input.resval.rpoint[2]);
            bool ended = false;
            // When Pass returns false the loop is over and ended becomes the result: true once the
            // maximum is reached, false when the second corner of a window was not given.
            if (!Pass(sameName, firstName, ended)) return ended;
        }
    }
}

// Handles one picked point: finds the entities there or in a window, adds or removes those that
// fit, then updates the status line and the highlighting. A true result lets doIt wait for the
// next input.
bool TjSpecialSelect::Pass(bool sameName, CString& firstName, bool& ended) {
    const ads_point p1 = {lastPick_.x, lastPick_.y, lastPick_.z};
    ads_name set;
    // The point is tried as a direct pick first; only when that finds nothing does it become the
    // first corner of a window.
    int status = acedSSGet(nullptr, p1, nullptr, nullptr, set);
    if (status != RTNORM) {
        ads_point corner;
        if (acedGetCorner(p1, nullptr, corner) != RTNORM) {
            ended = false;
            return false;
        }
        // Dragging to the right, say from x 0 to x 10, takes only entities wholly inside; dragging
        // to the left also takes those the window crosses.
        status = acedSSGet(p1[0] < corner[0] ? "W" : "C", p1, corner, nullptr, set);
    }
    if (status == RTCAN) {
        ended = true;
        return false;
    }
    // An empty window is no reason to stop, so the loop goes on with the selection unchanged.
    if (status != RTNORM) return true;
    Adesk::Int32 count = 0;
    acedSSLength(set, &count);
    AcDbObjectIdArray added, removed;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name name;
        AcDbObjectId id, base;
        int kind = -1;
        CString attName;
        if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
        if (!GetObjBaseObjKind(id, base, kind, attName)) continue;
        // The first entity of a listed kind fixes the kind for this and all later passes; with an
        // empty list any kind qualifies. From then on entities of other kinds are passed over.
        if (currentKind_ < 0) {
            bool listed = kinds_.GetSize() == 0;
            for (int k = 0; k < kinds_.GetSize(); ++k) listed = listed || kinds_[k] == kind;
            if (listed) currentKind_ = kind;
        }
        if (kind_ < 0) kind_ = currentKind_;
        if (firstMember_.isNull()) {
            firstMember_ = id;
            firstName = attName;
        }
        if (kind != currentKind_ || (sameName && attName != firstName)) continue;
        // A negative position means the entity is not selected yet. Picking a selected entity
        // again in add mode, or an unselected one in remove mode, changes nothing.
        const int at = IndexOf(selection_, id);
        if (addMode_ && at < 0) {
            selection_.append(id);
            added.append(id);
        } else if (!addMode_ && at >= 0) {
            selection_.removeAt(at);
            removed.append(id);
        }
    }
    // AutoCAD allows only a limited number of open selection sets, so the set is freed on every
    // pass that obtained one. The loop above skips entities with continue and never returns, which
    // keeps this line reachable.
    acedSSFree(set);
    if (addMode_ && maximum_ > 0) {
        // New entities stand last in both arrays, so dropping the last of each removes the same
        // one. With a maximum of 5, 4 selected and 3 added, the last 2 go. This comes before the
        // highlighting, so dropped entities are never lit.
        while (selection_.length() > maximum_) {
            added.removeAt(added.length() - 1);
            selection_.removeAt(selection_.length() - 1);
        }
    }
    ShowAddStatus();
    highlighted_ = true;
    for (int i = 0; i < added.length(); ++i) HightLightAsighObject(added[i], true);
    for (int i = 0; i < removed.length(); ++i) HightLightAsighObject(removed[i], false);
    // Reaching the maximum ends doIt without a further key; a maximum of 0 means no limit.
    if (maximum_ > 0 && selection_.length() == maximum_) {
        ended = true;
        return false;
    }
    return true;
}

// Replaces selection_ with what the callback finds for the listed kinds. The layer and type names
// of all kinds are merged into two comma-separated lists, and the callback runs once on them.
// Kinds without a definition or without layer names are left out. The result is true even when
// nothing is found.
template <typename Select>
bool TjSpecialSelect::SelectListedKinds(Select select) {
    selection_.setLogicalLength(0);
    CString layers, types;
    for (int i = 0; i < kinds_.GetSize(); ++i) {
        SYSDEFINFO info;
        if (!CObjectKind(static_cast<Object::Kind>(kinds_[i])).GetDefInfo(info) || *info.layerNames == '\0') continue;
        layers += CString(info.layerNames) + ",";
        if (*info.entityTypeNames != '\0') types += CString(info.entityTypeNames) + ",";
    }
    AcDbObjectIdArray ids;
    select(ids, layers, types);
    selection_.append(ids);
    return true;
}

bool TjSpecialSelect::doAll() {
    return SelectListedKinds([this](AcDbObjectIdArray& ids, const CString& layers, const CString& types) {
        if (extents_ != nullptr) {
            PVToolKit::SelectEntity(ids, *extents_, layers, types, tolerance_);
        } else {
            PVToolKit::SelectEntity(ids, layers, types);
        }
    });
}

// The result also stays in selection_; ids receives a copy and loses its earlier content.
bool TjSpecialSelect::doAllSelect(AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    const bool done = doAll();
    if (done) ids = selection_;
    return done;
}

// Uses the tolerance passed in, not the tolerance_ that belongs to the extents; the same holds for
// the point array variant.
bool TjSpecialSelect::SelectEntityByPolyline(const AcDbPolyline& outline, double tolerance) {
    return SelectListedKinds([&](AcDbObjectIdArray& ids, const CString& layers, const CString& types) {
        PVToolKit::SelectEntityByPolyline(ids, &outline, layers, types, tolerance);
    });
}

bool TjSpecialSelect::SelectEntityByPointArray(const AcGePoint3dArray& outline, double tolerance) {
    return SelectListedKinds([&](AcDbObjectIdArray& ids, const CString& layers, const CString& types) {
        PVToolKit::SelectEntityByPointArray(ids, outline, layers, types, tolerance);
    });
}

int TjSpecialSelect::GetNumByName(const CString& name) {
    return pvtools::CountMembersNamed(CPVLayerFun::GetLayerByObjName(name, CString(), true, 0), name);
}

// Collects the distinct name parts of the drawing's members. An attribute name "A;B" contributes
// "A" and "B" separately. names is not emptied first, and parts already in it are not repeated.
bool TjSpecialSelect::GetAllName(CStringArray& names) {
    EntSelect select("X");
    if (!select.doIt() || select.ids().length() == 0) return false;
    for (int i = 0; i < select.ids().length(); ++i) {
        AcDbObjectId base;
        int kind = -1;
        CString attName;
        if (!GetObjBaseObjKind(select.ids()[i], base, kind, attName)) continue;
        const CStringArray parts = NameParts(attName);
        for (int p = 0; p < parts.GetSize(); ++p) {
            if (!pvtools::Holds(names, parts[p])) names.Add(parts[p]);
        }
    }
    return true;
}

bool TjSpecialSelect::GetObjByNameAry(const CStringArray& names, const CString& layers, AcDbObjectIdArray& ids) {
    if (names.GetSize() == 0) return false;
    AcDbObjectIdArray found;
    PVToolKit::SelectEntity(found, layers, CString());
    // "ALL" counts only as the first entry; it takes every entity found on the layers without
    // looking at names.
    if (names[0] == "ALL") {
        ids.append(found);
        return true;
    }
    for (int i = 0; i < found.length(); ++i) {
        AcDbObjectId base;
        int kind = -1;
        CString attName;
        if (!GetObjBaseObjKind(found[i], base, kind, attName) || IndexOf(ids, found[i]) >= 0) continue;
        const CStringArray parts = NameParts(attName);
        for (int p = 0; p < parts.GetSize(); ++p) {
            if (pvtools::Holds(names, parts[p])) {
                ids.append(found[i]);
                // One matching part is enough; without the break an entity named "A;B" would be
                // appended twice when both names are wanted.
                break;
            }
        }
    }
    return true;
}

// Turns a name path into layer names and also shortens path to its last component. A path ending
// in "\内墙面" leaves "内墙面" in path and "PV_墙装饰" in layer. A path with no backslash, or with one only
// at its start, gives false and changes neither argument.
bool TjSpecialSelect::GetLayer(CString& layer, CString& path, bool side) {
    const int last = path.ReverseFind('\\');
    if (path.IsEmpty() || last <= 0) return false;
    path = path.Mid(last + 1);
    const CString part = path;
    if (part == "内墙面" || part == "外墙面" || part == "墙裙" || part == "踢脚线") {
        layer = "PV_墙装饰";
    } else if (part == "柱面" || part == "柱裙" || part == "柱踢脚") {
        layer = "PV_柱装饰";
    } else if (part == "框架梁" || part == "砼柱" || part == "窗" || part == "门" || part == "墙洞") {
        // These parts live on two layers, given as one comma-separated text: "窗" yields
        // "PV_窗,KC_窗".
        layer = "PV_" + part + ",KC_" + part;
    } else {
        // Only this branch heeds side; the parts named above get the same layers either way.
        layer = "PV_" + part + (side ? "边线" : "");
    }
    return true;
}

bool TjSpecialSelect::GetLayerByIndex(const CStringArray& indexes, CStringArray& layers, bool side) {
    if (indexes.GetSize() == 0) return false;
    for (int i = 0; i < indexes.GetSize(); ++i) {
        CString path = StockParts::ComponentFacade::getNamePath(indexes[i]);
        CString layer;
        // A failed lookup still adds an empty entry, so the entries added here match indexes one
        // to one.
        if (!GetLayer(layer, path, side)) layer.Empty();
        layers.Add(layer);
    }
    return true;
}

void TjSpecialSelect::SelectIdsByIndexes(AcDbObjectIdArray& ids, const AcDbPolyline* outline,
                                         const CStringArray& indexes, int mode) {
    // Mode 0 side lines, 1 the layers themselves, 2 both (plain layers first).
    CStringArray layers;
    // GetLayerByIndex appends without emptying layers, which is what lets mode 2 combine two
    // calls; their order puts the plain layers first.
    if (mode == 0) GetLayerByIndex(indexes, layers, true);
    if (mode == 1 || mode == 2) GetLayerByIndex(indexes, layers, false);
    if (mode == 2) GetLayerByIndex(indexes, layers, true);
    PVToolKit::SelectEntityByPolyline(ids, outline, Joined(layers), CString(), 0);
}
