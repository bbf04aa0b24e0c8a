// The interactive member selection: passes of picks and windows between prompts of
// the point jig, each pass filtered, added or removed, cut to the maximum and
// highlighted.
#include "PvBaseTools/SpecialSelect.h"

#include <memory>

#include "PvAttribPlus/ObjectAtt.h"
#include "PvAttribPlus/ObjectKind.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvBaseTools/PointJig.h"
#include "PvEntities/SteelData.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "acrx/rx_class.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"
#include "win32/message_box.h"
#include "selection_support.h"
#include "win32/window.h"

namespace {

using pvtools::GetModeMacro;
using pvtools::Holds;
using pvtools::IndexOf;
using pvtools::SetModeMacro;

// Gives the DXF name in lower case, the form SetUnObjKind stores its classes in, so the two can be
// compared directly. It is empty if the object cannot be opened.
CString ClassNameOf(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return CString();
    CString name(entity->isA()->dxfName());
    entity->close();
    name.MakeLower();
    return name;
}

void Split(const CString& text, CStringArray& pieces) { CGlobl_Fun::StrToStrAry(text, ",", pieces); }

}  // namespace

// What one doIt call remembers of its first member and its keywords.
struct SpecialSelect::PassState {
    // Switched on by keyword S and off by F; while on, Accept takes only members with the name of
    // the first one.
    bool sameName = false;
    CString firstName;
    CString firstClass;
    // Both lists cover a single pass: SelectionPass empties them, then uses them for the error
    // prompt, the cut to the maximum and the highlighting.
    AcDbObjectIdArray added;
    AcDbObjectIdArray removed;
};

SpecialSelect::SpecialSelect(int kind, const AcDbExtents* extents, double tolerance, int maximum)
    : SpecialSelect(Rules::kSystem, kind, extents, tolerance, maximum) {}

// The extents are copied, so the caller's object need not outlive this one. A kind of 0 or less
// sets no kind filter. The status line is saved here for the destructor to restore.
SpecialSelect::SpecialSelect(Rules rules, int kind, const AcDbExtents* extents, double tolerance, int maximum)
    : maximum_(maximum), tolerance_(tolerance), savedStatus_(GetModeMacro()), rules_(rules) {
    if (extents != nullptr) extents_ = new AcDbExtents(*extents);
    if (kind > 0) kinds_.Add(kind);
}

SpecialSelect::~SpecialSelect() {
    delete extents_;
    SetModeMacro(savedStatus_);
    // Takes the highlight off members still selected, which would otherwise stay lit in the
    // drawing.
    Clear();
}

// A null pointer removes the window, after which doAll searches without one. The interactive doIt
// does not use the extents.
bool SpecialSelect::SetExtents(const AcDbExtents* extents, double tolerance) {
    delete extents_;
    extents_ = extents != nullptr ? new AcDbExtents(*extents) : nullptr;
    tolerance_ = tolerance;
    return true;
}

// Replaces all kinds set before, including the one given to the constructor.
void SpecialSelect::SetSelectArea(Object::Kind kind) {
    kinds_.RemoveAll();
    kinds_.Add(kind);
}

void SpecialSelect::SetUnObjKind(const CString& classes) {
    CString lower = classes;
    lower.MakeLower();
    Split(lower, unClasses_);
}

void SpecialSelect::SetSpecIndex(const CString& indexes) {
    specs_.RemoveAll();
    Split(indexes, specs_);
}
void SpecialSelect::SetUnSpecIndex(const CString& indexes) {
    unSpecs_.RemoveAll();
    Split(indexes, unSpecs_);
}
void SpecialSelect::SetDetailIndex(const CString& indexes) {
    details_.RemoveAll();
    AppendDetailIndex(indexes);
}
void SpecialSelect::SetUnDetailIndex(const CString& indexes) {
    unDetails_.RemoveAll();
    AppendUnDetailIndex(indexes);
}
// Adds to the indexes already held, whereas SetDetailIndex empties the list first.
void SpecialSelect::AppendDetailIndex(const CString& indexes) {
    CStringArray pieces;
    Split(indexes, pieces);
    details_.Append(pieces);
}
void SpecialSelect::AppendUnDetailIndex(const CString& indexes) {
    CStringArray pieces;
    Split(indexes, pieces);
    unDetails_.Append(pieces);
}

// The kind of the first accepted member takes precedence over the kinds asked for; -1 means
// neither is known.
int SpecialSelect::GetKind() const {
    if (firstKind_ >= 0) return firstKind_;
    return kinds_.GetSize() > 0 ? kinds_[0] : -1;
}

// The highlight has to be removed before the ids are dropped, as they are the only record of what
// was lit.
void SpecialSelect::Clear() {
    if (highlighted_) {
        for (int i = 0; i < selection_.length(); ++i) HightLightAsighObject(selection_[i], false);
    }
    selection_.setLogicalLength(0);
}

// Alternates between the jig's prompt and a selection pass until something ends it. RTNORM means
// there is a selection, RTKWORD that one of the caller's keywords was entered, and 0 that nothing
// was selected; cancelled_ and entered_ tell whether cancel or Enter led to the 0.
int SpecialSelect::doIt() {
    cancelled_ = false;
    entered_ = false;
    if (!prompt_.IsEmpty()) acutPrintf("%s", prompt_.GetString());
    Clear();
    CStringArray keywords;
    Split(userKeywords_, keywords);
    // Style bit 0x80 withholds the add and remove keywords, and 0x40 the same-name and same-system
    // ones. The same bits are tested again when a keyword arrives, so a withheld letter is free
    // for the caller's own use.
    if ((style_ & 0x80) == 0) {
        keywords.Add("A");
        keywords.Add("R");
    }
    if ((style_ & 0x40) == 0) {
        keywords.Add("S");
        keywords.Add("F");
    }
    PassState pass;
    CPointJig jig;
    for (;;) {
        jig.SetKeyWords(keywords);
        keyword_.Empty();
        AcGePoint3d point;
        const int status = jig.doIt(point);
        if (status == RTKWORD) {
            keyword_ = jig.GetKeyWord();
            // Lower case makes the comparisons below independent of case, and it is also the form
            // in which the caller's keyword is kept.
            keyword_.MakeLower();
            if (keyword_ == "\t") {
                addMode_ = !addMode_;
            } else if (keyword_ == "a" && (style_ & 0x80) == 0) {
                addMode_ = true;
            } else if (keyword_ == "r" && (style_ & 0x80) == 0) {
                addMode_ = false;
                if (rules_ == Rules::kSystem) acutPrintf("\n已转为移除状态\n");
            } else if (keyword_ == "s" && (style_ & 0x40) == 0) {
                pass.sameName = true;
                acutPrintf("\n已转为选择相同名称状态\n");
            } else if (keyword_ == "f" && (style_ & 0x40) == 0) {
                pass.sameName = false;
                acutPrintf("\n已转为选择相同系统状态\n");
            } else {
                // Reached only when no built-in keyword matched, so a caller's keyword A is taken
                // as add mode unless style bit 0x80 is set. A match drops the selection and ends
                // doIt; an unknown keyword just prompts again.
                CStringArray user;
                Split(userKeywords_, user);
                for (int i = 0; i < user.GetSize(); ++i) {
                    CString lower = user[i];
                    lower.MakeLower();
                    if (lower == keyword_) {
                        Clear();
                        return RTKWORD;
                    }
                }
            }
            ShowAddStatus();
            continue;
        }
        if (status == RTCAN) {
            Clear();
            cancelled_ = true;
            return 0;
        }
        if (status == RTNONE) {
            // Enter finishes the selection and keeps what has been gathered.
            entered_ = true;
            return selection_.length() > 0 ? RTNORM : 0;
        }
        const int ended = SelectionPass(point, pass);
        if (ended >= 0) return ended;
    }
}

// One pass at the point: -1 to go on, otherwise the result doIt ends with.
int SpecialSelect::SelectionPass(const AcGePoint3d& first, PassState& pass) {
    // acutRelRb frees the filter chain on every way out of the method; with no type filter the
    // pointer is null and no restriction applies.
    std::unique_ptr<resbuf, int (*)(resbuf*)> filter(
        typeFilter_.IsEmpty() ? nullptr : acutBuildList(RTDXF0, typeFilter_.GetString(), 0), acutRelRb);
    const ads_point p1 = {first.x, first.y, first.z};
    ads_name set;
    // Tries a pick at the point first; if that finds nothing, the same point becomes the first
    // corner of a window.
    int status = acedSSGet(nullptr, p1, nullptr, filter.get(), set);
    if (status != RTNORM) {
        // With style bit 0x20 there is no window, and a miss leads back to the prompt.
        if ((style_ & 0x20) != 0) return -1;
        ads_point corner;
        if (acedGetCorner(p1, nullptr, corner) != RTNORM) return 0;
        // Dragging to the right selects what lies inside, to the left also what is crossed: from x
        // = 10 a corner at 25 gives "W" and one at 4 gives "C". Equal x values give "C".
        status = acedSSGet(p1[0] < corner[0] ? "W" : "C", p1, corner, filter.get(), set);
    }
    filter.reset();
    // A cancel at this stage keeps the members from earlier passes, unlike a cancel at the jig's
    // prompt, which clears them.
    if (status == RTCAN) return selection_.length() > 0 ? RTNORM : 0;
    if (status != RTNORM) return -1;
    Adesk::Int32 count = 0;
    acedSSLength(set, &count);
    pass.added.setLogicalLength(0);
    pass.removed.setLogicalLength(0);
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
        // Style bit 0x40 bypasses Accept entirely, so none of the kind, detail, specification or
        // class filters apply then.
        if ((style_ & 0x40) == 0 && !Accept(id, pass)) continue;
        // Adding a member already held, or removing one that is not, changes nothing. That keeps
        // the selection free of duplicates and the two pass lists limited to real changes.
        const int at = IndexOf(selection_, id);
        if (addMode_ && at < 0) {
            selection_.append(id);
            pass.added.append(id);
        } else if (!addMode_ && at >= 0) {
            selection_.removeAt(at);
            pass.removed.append(id);
        }
    }
    acedSSFree(set);
    if (pass.added.length() == 0 && pass.removed.length() == 0 && !errorPrompt_.IsEmpty()) ShowErrorPrompt();
    // New ids stand at the end of both lists in the same order, so the same ones are cut from
    // each. With a maximum of 3, two members held and four added, three are cut, leaving one new
    // member. The selection cannot exceed the maximum before a pass, since reaching it ends doIt.
    // This comes before the highlighting so that the ones cut are never lit.
    if (maximum_ > 0 && addMode_) {
        while (selection_.length() > maximum_) {
            pass.added.removeAt(pass.added.length() - 1);
            selection_.removeAt(selection_.length() - 1);
        }
    }
    ShowAddStatus();
    highlighted_ = true;
    for (int i = 0; i < pass.added.length(); ++i) HightLightAsighObject(pass.added[i], true);
    for (int i = 0; i < pass.removed.length(); ++i) HightLightAsighObject(pass.removed[i], false);
    // A full selection ends doIt without waiting for Enter.
    if (maximum_ > 0 && selection_.length() == maximum_) return RTNORM;
    return -1;
}

// Applies the exclusions first, then the lists of wanted kinds, details and specifications, and
// last the comparison with the first accepted member. It is not a pure test: the first object to
// pass the lists becomes the reference for later ones.
bool SpecialSelect::Accept(const AcDbObjectId& id, PassState& pass) {
    AcDbObjectId base;
    int kind = -1;
    CString name;
    // Anything that is not steel data is refused here.
    if (!GetObjBaseObjKind(id, base, kind, name)) return false;
    const CString detail = CIObjectAtt::getAttDetailIndex(name);
    if (!detail.IsEmpty() && Holds(unDetails_, detail)) return false;
    const CString spec = CIObjectAtt::getAttSpecIndex(name);
    if (!spec.IsEmpty() && Holds(unSpecs_, spec)) return false;
    CString cls;
    // Reading the class name opens the entity, so it is done only when an excluded class or style
    // bit 0x100 needs it.
    if (unClasses_.GetSize() > 0 || (style_ & 0x100) != 0) cls = ClassNameOf(id);
    if (Holds(unClasses_, cls)) return false;
    // With no kinds set any kind may pass; otherwise it must match one of those listed.
    if (kinds_.GetSize() > 0) {
        bool listed = false;
        for (int i = 0; i < kinds_.GetSize(); ++i) listed = listed || kinds_[i] == kind;
        if (!listed) return false;
    }
    if (details_.GetSize() > 0 && !Holds(details_, detail)) return false;
    if (specs_.GetSize() > 0 && !Holds(specs_, spec)) return false;
    // Placed after the list filters so that an object they refuse cannot become the reference. The
    // object that sets these values then passes the comparisons below, being compared with itself.
    if (firstKind_ == -1) {
        firstKind_ = kind;
        firstDetail_ = detail;
        pass.firstName = name;
        pass.firstClass = cls;
    }
    // Style bit 0x100 demands the class of the first member and 0x200 its attribute name, whatever
    // rules are in force.
    if ((style_ & 0x100) != 0 && cls != pass.firstClass) return false;
    if ((style_ & 0x200) != 0 && name != pass.firstName) return false;
    // Under these rules neither kind nor detail is compared with the first member; only the
    // same-name state narrows the choice.
    if (rules_ == Rules::kNameOnly) return !pass.sameName || (!pass.firstName.IsEmpty() && name == pass.firstName);
    // With style bit 0x10 and a list of details, members of different listed details may be mixed;
    // otherwise the detail must equal that of the first member.
    if ((style_ & 0x10) != 0 && details_.GetSize() > 0) {
        if (!Holds(details_, detail)) return false;
    } else if (detail != firstDetail_) {
        return false;
    }
    if (kind != firstKind_) return false;
    return !pass.sameName || name == pass.firstName;
}

// Style bit 0x2 chooses a message box, which waits for the user, over a line in the command
// window.
void SpecialSelect::ShowErrorPrompt() const {
    if ((style_ & 0x2) != 0) {
        MessageBox(GetActiveWindow(), errorPrompt_ + "!", "Parvexsoft", 0x12030);
    } else {
        acutPrintf("\n%s", errorPrompt_.GetString());
    }
}

CString SpecialSelect::GetKindName() const { return pvtools::KindDisplayName(GetKind()); }

void SpecialSelect::ShowAddStatus() const {
    // With a maximum of 1 the first member added ends the selection, so there is no running count
    // to show.
    if (maximum_ == 1) return;
    CString mode("<");
    // This form names the mode the user can switch to, not the current one: while adding it shows
    // 移除(R). The longer form below shows the current mode and the key for the other.
    if ((style_ & 0x80) == 0 && rules_ == Rules::kNameOnly) {
        mode.Format("<%s(%s)", addMode_ ? "移除" : "增加", addMode_ ? "R" : "A");
    } else if ((style_ & 0x80) == 0) {
        if (addMode_) {
            mode.Format("%s<按%s键切换到(%s)状态", "<-<-增加", "R", "移除");
        } else {
            mode.Format("%s<按%s键切换到(%s)状态", "->->移除", "A", "增加");
        }
    }
    CString text;
    // The S and F hints appear only when doIt offers those keywords.
    if ((style_ & 0x40) != 0) {
        text.Format("已选%i个%s构件 %s>", selection_.length(), GetKindName(), mode);
    } else {
        text.Format("已选%i个%s构件 %s/同名构件(S)/相同系统构件(F)>", selection_.length(), GetKindName(), mode);
    }
    SetModeMacro(text);
}

// The outputs are reset first, so on failure they hold a null id, kind -1 and an empty name.
// Opening as PvSteelData doubles as the type test, and the base id is the object's own id.
bool SpecialSelect::GetObjBaseObjKind(const AcDbObjectId& id, AcDbObjectId& baseId, int& kind, CString& attName) {
    baseId = AcDbObjectId::kNull;
    kind = -1;
    attName.Empty();
    PvSteelData* steel = nullptr;
    if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) return false;
    kind = steel->GetKind();
    attName = steel->GetAttName();
    baseId = id;
    steel->close();
    return true;
}

// Read access is enough, as highlighting changes only the display. An object that cannot be opened
// is passed over.
void SpecialSelect::HightLightAsighObject(const AcDbObjectId& id, bool on) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
    if (on) {
        entity->highlight();
    } else {
        entity->unhighlight();
    }
    entity->close();
}

// Selects without prompting, by layer: from the kinds if any are set, otherwise from the details.
// The extents, when set, limit the search in both cases.
bool SpecialSelect::doAll() {
    selection_.setLogicalLength(0);
    auto select = [this](const CString& layers, const CString& types) {
        AcDbObjectIdArray ids;
        if (extents_ != nullptr) {
            PVToolKit::SelectEntity(ids, *extents_, layers, types, tolerance_);
        } else {
            PVToolKit::SelectEntity(ids, layers, types);
        }
        selection_.append(ids);
    };
    if (kinds_.GetSize() > 0) {
        for (int i = 0; i < kinds_.GetSize(); ++i) {
            SYSDEFINFO info;
            // A kind missing from the kind table, or listed there without layers, contributes
            // nothing.
            if (!CObjectKind(static_cast<Object::Kind>(kinds_[i])).GetDefInfo(info) || *info.layerNames == '\0')
                continue;
            select(info.layerNames, info.entityTypeNames);
        }
        return true;
    }
    for (int i = 0; i < details_.GetSize(); ++i) {
        // The false keeps the search from creating layers that the drawing lacks.
        const CString layers = CPVLayerFun::GetAllLayerByDetail(CIObjectAtt::getDetailPath(details_[i]), false);
        if (!layers.IsEmpty()) select(layers, CString());
    }
    return true;
}

// Runs doAll and copies its result, so the ids also remain as this object's own selection.
bool SpecialSelect::doAllSelect(AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    const bool done = doAll();
    if (done) ids = selection_;
    return done;
}

// The layers only narrow the search; CountMembersNamed then compares the attribute name of each
// object found. No layers are created for the count.
int SpecialSelect::GetNumByName(const CString& name) {
    return pvtools::CountMembersNamed(CPVLayerFun::GetAllLayerByAttName(name, false), name);
}
