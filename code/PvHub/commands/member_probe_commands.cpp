// Probes of one member's solid: a side's solid or region, an outline corner's edge
// line, the solid grown outwards, and a point mapped through the section frame. What
// they make is added to model space as plain entities, not linked to the member.

#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/DbTools.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "command_points.h"
#include "panel_commands.h"

namespace pvhub {

namespace {

// The member picked, open for read; null (after the message) for anything else.
struct ReadMember {
    PvProfiledBar* bar = nullptr;
    ~ReadMember() {
        if (bar != nullptr) bar->close();
    }
};

bool PickMember(ReadMember& member) {
    ads_name picked;
    ads_point at;
    if (acedEntSel("\n选择一根构件:\n", picked, at) != RTNORM) return false;
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) != Acad::eOk) return false;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    member.bar = PvProfiledBar::cast(entity);
    if (member.bar == nullptr) {
        entity->close();
        acutPrintf("选择的不是构件\n");
        return false;
    }
    return true;
}

// Adds the entity to model space, or deletes it when it cannot be added.
void AddProbe(AcDbEntity* made) {
    if (made != nullptr && addToModelSpace(made) != Acad::eOk) delete made;
}

bool AskSide(const char* prompt, int& side) { return acedGetInt(prompt, &side) == RTNORM; }

}  // namespace

void ShowSideSolid() {
    ReadMember member;
    int side = 0;
    if (!PickMember(member) || !AskSide("输入边序号(从1开始)：", side)) return;
    AcDb3dSolid* solid = nullptr;
    const SolidFactory::Mode mode = SolidFactory::kLightBody;
    if (member.bar->GetSolidOfSecSide(side, 0, solid, &mode)) AddProbe(solid);
}

void ShowSideRegion() {
    ReadMember member;
    int side = 0;
    if (!PickMember(member) || !AskSide("输入边序号(从1开始)：", side)) return;
    AcDbRegion* region = nullptr;
    if (member.bar->GetRegionOfSecSide(side, 0, region, nullptr)) AddProbe(region);
}

void ShowEdgeLine() {
    ReadMember member;
    int corner = 0;
    if (!PickMember(member) || !AskSide("输入边序号(从0开始)：", corner)) return;
    auto line = std::make_unique<AcDbLine>();
    if (member.bar->GetProfiledLine(corner, *line)) AddProbe(line.release());
}

void ShowShell() {
    ReadMember member;
    if (!PickMember(member)) return;
    double distance = 0.0;
    if (acedGetReal("输入外扩的距离：", &distance) != RTNORM) return;
    const SolidFactory::Mode mode = SolidFactory::GetMode();
    AcDb3dSolid* shell = distance != 0.0 ? member.bar->GetOffsetSolid(distance, mode, nullptr)
                                         : member.bar->GetFaceSolidUnite(mode, nullptr);
    if (shell == nullptr) {
        acutPrintf("求实体外扩空壳失败\n");
        return;
    }
    AddProbe(shell);
}

void MapSectionPoint() {
    ReadMember member;
    if (!PickMember(member)) return;
    const auto* placement = dynamic_cast<const ObjProfilePos*>(member.bar->GetObjectPos());
    AcGeMatrix3d frame;
    if (placement == nullptr || !placement->GetProfileMatrix(frame)) {
        acutPrintf("未得到型钢profilepos");
        return;
    }
    ads_point picked;
    if (acedGetPoint(nullptr, "\n输入点\n", picked) != RTNORM) return;
    const AcGePoint3d mapped = AsPoint(picked).transformBy(frame);
    acutPrintf("%g, %g, %g\n", mapped.x, mapped.y, mapped.z);
}

}  // namespace pvhub
