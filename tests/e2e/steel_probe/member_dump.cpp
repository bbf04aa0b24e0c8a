#include "member_dump.h"

#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "aced/command_stack.h"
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
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) continue;
        acutPrintf("%s %s kind %d \"%s\"", id.handle().asciiText().c_str(), bar->isA()->name(),
                   static_cast<int>(bar->GetKind()), bar->GetAttName().GetString());
        if (const auto* placement = dynamic_cast<const ObjProfilePos*>(bar->GetObjectPos())) {
            acutPrintf(" placement %d", placement->GetObjPosKind());
            printPath(*placement);
            acutPrintf(" insertion %d offsets %g,%g angle %g", placement->GetInsPtIndex(), placement->GetXOffset(),
                       placement->GetYOffset(), placement->GetAngle() + 0.0);
        }
        ACHAR* layer = bar->layer();
        acutPrintf(" layer %s\n", layer);
        acutDelString(layer);
        bar->close();
    }
}

}  // namespace

void addMemberDump(const char* group) {
    acedRegCmds->addCommand(group, "MEMBERDUMP", "MEMBERDUMP", ACRX_CMD_MODAL, memberDump);
}

}  // namespace steelprobe
