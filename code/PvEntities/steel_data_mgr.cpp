#include "PvEntities/SteelDataMgr.h"

#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SteelSec.h"
#include "acdb/open_object.h"

namespace {

int checkOpens(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
    object->close();
    PvSteelDataMgr::GenerateMgr();
    return 1;
}

// A bar brought up to the section its attributes name; its nodes follow a new section.
void refreshBar(PvProfiledBar* bar) {
    const PvSteelSec* section = PvProfiledBar::SectionOfComponent(bar->GetAttName());
    if (section == nullptr) return;
    PvSectionID named;
    section->GetSectionID(named);
    if (bar->upgradeOpen() != Acad::eOk) return;
    if (named == bar->GetSectionID()) {
        bar->setColorIndex(bar->colorIndex());
    } else {
        bar->SetCutChangeFlag(true);
        bar->Update();
    }
}

}  // namespace

PvSteelDataMgr* PvSteelDataMgr::GenerateMgr() {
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
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (PvProfiledBar* bar = PvProfiledBar::cast(entity)) {
            refreshBar(bar);
            bar->close();
        } else if (PvSteelNode::cast(entity) != nullptr) {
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
