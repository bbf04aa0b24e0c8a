/*
 * Brings steel entities up to date and finds bars whose section differs from the one their
 * component name gives in the catalogue. The routines that take a list of ids open the objects one
 * at a time and pass over those that do not open. Refreshing branches on the kind of entity: a bar
 * is compared with the catalogue, a node is handed to a replacer function, and other steel is
 * simply updated. BarsOutOfStep leaves behind a map from names to sections, which NamesStillName
 * can later check against the catalogue.
 */
#include "PvEntities/SteelDataMgr.h"

#include <optional>

#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SteelSec.h"
#include "acdb/open_object.h"

namespace {

// Gives 1 when the id opens for reading and 0 when it does not; adding, removing and modifying all
// come down to this test, and nothing of the object is read.
int checkOpens(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
    object->close();
    PvSteelDataMgr::GenerateMgr();
    return 1;
}

// The section the component names, when the catalogue has it.
bool NamedSectionId(const CString& attName, PvSectionID& named) {
    const PvSteelSec* section = PvProfiledBar::SectionOfComponent(attName);
    if (section == nullptr) return false;
    section->GetSectionID(named);
    return true;
}

// An empty result stands for a name the catalogue lacks, so that answer can be stored and compared
// like a found section.
std::optional<PvSectionID> NamedSection(const CString& attName) {
    PvSectionID id;
    if (!NamedSectionId(attName, id)) return std::nullopt;
    return id;
}

// A bar brought up to the section its attributes name; its nodes follow a new section.
void refreshBar(PvProfiledBar* bar) {
    // The lookup comes before the upgrade to write, so a bar whose name gives no section is never
    // opened for write. The bar stays open on every return, and the caller closes it.
    PvSectionID named;
    if (!NamedSectionId(bar->GetAttName(), named)) return;
    if (bar->upgradeOpen() != Acad::eOk) return;
    if (named == bar->GetSectionID()) {
        bar->setColorIndex(bar->colorIndex());
    } else {
        // The flag goes first so that it is already set when Update runs.
        bar->SetCutChangeFlag(true);
        bar->Update();
    }
}

}  // namespace

PvSteelDataMgr* PvSteelDataMgr::GenerateMgr() {
    // Built on the first call and shared from then on; callers must not delete it.
    static PvSteelDataMgr manager;
    return &manager;
}

int PvSteelDataMgr::AddSteelData(const AcDbObjectId& id) { return checkOpens(id); }
int PvSteelDataMgr::RemoveSteelData(const AcDbObjectId& id) { return checkOpens(id); }
int PvSteelDataMgr::ModifySteelData(const AcDbObjectId& id) { return checkOpens(id); }

void PvSteelRefreshObj::UpdateObjName(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        if (PvSteelData* entity = PvSteelData::cast(object)) entity->UpdateName();
        object->close();
    }
}

void PvSteelRefreshObj::refreshObjs(const AcDbObjectIdArray& ids, CStringArray&) {
    for (int i = 0; i < ids.length(); ++i) {
        PvSteelData* entity = nullptr;
        // The typed open also fails for objects that are not steel entities, so these are skipped
        // here.
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (PvProfiledBar* bar = PvProfiledBar::cast(entity)) {
            refreshBar(bar);
            bar->close();
        } else if (PvSteelNode::cast(entity) != nullptr) {
            // The node is closed first because the replacer gets only the id, and a read open
            // still held here would stand in the way of opening it for write. Without a replacer
            // function the node is left as it is.
            entity->close();
            if (RePlaceNodeOnNodeIdFn replace = PvSteelNode::GetReplaceNodeOnNodeIdPtr()) {
                replace(ids[i], AcDbObjectId::kNull);
            }
        } else {
            if (entity->upgradeOpen() == Acad::eOk) entity->Update();
            entity->close();
        }
    }
}

// Link bars and bars whose name gives no section land in neither list. A differing bar goes to
// notSwept only if that list was given and the bar cannot sweep along its path with the new
// section; with a null notSwept every differing bar is returned.
AcDbObjectIdArray PvSteelRefreshObj::BarsOutOfStep(const AcDbObjectIdArray& ids, PvNamedSections& named,
                                                   AcDbObjectIdArray* notSwept) {
    // Members of one component share its name: its section is looked up once, the name
    // found by its bytes (no order is needed).
    named.clear();
    AcDbObjectIdArray outOfStep;
    for (int i = 0; i < ids.length(); ++i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (!bar->IsLinkBar()) {
            // Only a newly added name is looked up, a failed lookup included: 200 bars sharing 3
            // names cost 3 lookups.
            auto [entry, added] = named.try_emplace(bar->GetAttName());
            if (added) entry->second = NamedSection(entry->first);
            if (entry->second && !(*entry->second == bar->GetSectionID())) {
                if (notSwept != nullptr && !bar->SweepsAlongItsPathWith(*entry->second))
                    notSwept->append(ids[i]);
                else
                    outOfStep.append(ids[i]);
            }
        }
        bar->close();
    }
    return outOfStep;
}

bool PvSteelRefreshObj::NamesStillName(const PvNamedSections& named) {
    // Empty entries are compared too, so a name that had no section and has since gained one also
    // gives false.
    for (const auto& [name, section] : named)
        if (NamedSection(name) != section) return false;
    return true;
}

CString PvSteelRefreshObj::MemberInMessages(const PvSteelData& member) {
    const CString attName = member.GetAttName();
    CString position;
    member.GetAxisPos(position);
    // Sixteen hexadecimal digits of a 64-bit handle and the terminating zero.
    ACHAR handle[17] = {};
    member.objectId().handle().getIntoAsciiBuffer(handle);
    // Keeps what follows the last backslash: in "A\B\C" it stands at 3, so Mid(4) gives "C".
    // Without a backslash ReverseFind gives -1 and Mid(0) keeps the whole name.
    return attName.Mid(attName.ReverseFind('\\') + 1) + " 位置" + position + " 句柄" + handle;
}

CString PvSteelRefreshObj::MembersInMessages(const AcDbObjectIdArray& ids) {
    CString lines;
    for (int i = 0; i < ids.length(); ++i) {
        PvSteelData* member = nullptr;
        if (acdbOpenObject(member, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        lines += "\n  " + MemberInMessages(*member);
        member->close();
    }
    return lines;
}
