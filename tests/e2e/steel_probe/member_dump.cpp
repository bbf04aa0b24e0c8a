/*
 * Prints the profiled bars of model space, and the entities on a layer typed at the prompt, as
 * lines of text. Both commands walk the ids from modelSpaceIds, open one object at a time for read
 * and close it before the next, so that no object stays open between passes. For a bar with a
 * profile placement the walk hands that placement to printPath, which adds the path in world
 * coordinates to the line being printed. addMemberDump registers both commands in the caller's
 * group.
 */
#include "member_dump.h"

#include <cstring>
#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSec.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "aced/command_stack.h"
#include "acdb/layer_table.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "probe_input.h"

namespace steelprobe {

namespace {

void printPath(const ObjProfilePos& placement) {
    if (placement.GetCurve() == nullptr) {
        acutPrintf(" path none");
        return;
    }
    // The out matrix is applied to a clone, because the bar is open for read only and the curve of
    // its placement must stay as it was. The unique_ptr deletes the clone on return.
    std::unique_ptr<AcDbCurve> path(static_cast<AcDbCurve*>(placement.GetCurve()->clone()));
    AcGeMatrix3d toWorld;
    placement.GetOutMatrix(toWorld);
    path->transformBy(toWorld);
    if (const AcDbLine* line = AcDbLine::cast(path.get())) {
        const AcGePoint3d a = line->startPoint();
        const AcGePoint3d b = line->endPoint();
        acutPrintf(" line %.1f,%.1f,%.1f -> %.1f,%.1f,%.1f", a.x, a.y, a.z, b.x, b.y, b.z);
    } else if (const AcDbArc* arc = AcDbArc::cast(path.get())) {
        const AcGePoint3d c = arc->center();
        acutPrintf(" arc centre %.1f,%.1f,%.1f radius %.1f", c.x, c.y, c.z, arc->radius());
    } else {
        acutPrintf(" path %s", path->isA()->name());
    }
}

void memberDump() {
    for (const AcDbObjectId& id : modelSpaceIds()) {
        PvProfiledBar* bar = nullptr;
        // The typed open fails for an entity of another class, which passes over whatever is not a
        // profiled bar.
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) continue;
        acutPrintf("%s %s kind %d \"%s\"", id.handle().asciiText().c_str(), bar->isA()->name(),
                   static_cast<int>(bar->GetKind()), bar->GetAttName().GetString());
        const PvSteelSec* section = bar->GetSteelSec();
        acutPrintf(" section \"%s\"", section != nullptr ? section->SizeName().GetString() : "");
        if (const auto* placement = dynamic_cast<const ObjProfilePos*>(bar->GetObjectPos())) {
            acutPrintf(" placement %d", placement->GetObjPosKind());
            printPath(*placement);
            // Adding 0.0 turns a negative zero into plain zero, so that the angle prints as 0 and
            // not as -0.
            acutPrintf(" insertion %d offsets %g,%g angle %g", placement->GetInsPtIndex(), placement->GetXOffset(),
                       placement->GetYOffset(), placement->GetAngle() + 0.0);
        }
        ACHAR* layer = bar->layer();
        acutPrintf(" layer %s\n", layer);
        acutDelString(layer);
        bar->close();
    }
}

// The entities on a layer: whether the layer exists, then each entity's handle, DXF
// name and ends. Transparent, so a script lists a layer while a selection waits.
void layerDump() {
    ACHAR name[256] = {};
    // The 1 lets the answer hold spaces, which layer names may have.
    if (acedGetString(1, "Layer: ", name, sizeof name) != RTNORM) return;
    AcDbLayerTable* table = nullptr;
    bool exists = false;
    if (acdbHostApplicationServices()->workingDatabase()->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
        exists = table->has(name);
        table->close();
    }
    int count = 0;
    for (const AcDbObjectId& id : modelSpaceIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        ACHAR* layer = entity->layer();
        // The match is exact, letter case included.
        if (std::strcmp(layer, name) == 0) {
            ++count;
            acutPrintf("%s %s", id.handle().asciiText().c_str(), entity->isA()->dxfName());
            if (const AcDbCurve* curve = AcDbCurve::cast(entity)) {
                AcGePoint3d a, b;
                curve->getStartPoint(a);
                curve->getEndPoint(b);
                acutPrintf(" %.1f,%.1f,%.1f -> %.1f,%.1f,%.1f", a.x, a.y, a.z, b.x, b.y, b.z);
            }
            acutPrintf("\n");
        }
        acutDelString(layer);
        entity->close();
    }
    // The two answers are independent: a layer can exist and still hold 0 entities.
    acutPrintf("Layer %s: %s, %d entities\n", name, exists ? "exists" : "none", count);
}

}  // namespace

void addMemberDump(const char* group) {
    acedRegCmds->addCommand(group, "MEMBERDUMP", "MEMBERDUMP", ACRX_CMD_MODAL, memberDump);
    acedRegCmds->addCommand(group, "LAYERDUMP", "LAYERDUMP", ACRX_CMD_TRANSPARENT, layerDump);
}

}  // namespace steelprobe
