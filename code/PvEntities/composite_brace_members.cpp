// A composite brace makes its members from its attribute item: two single braces
// crossing in the vertical plane through the brace's line, between two heights.
#include "PvAttribStore/InterItem.h"
#include "PvEntities/Markers.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvToolbox/DbTools.h"
#include "acdbgeom/line.h"

namespace {

// The attribute item's section code that asks for two crossing single braces.
const char* const kCrossedBraces = "200";
const char* const kSingleBraceFolder = "钢结构\\支撑\\单个支撑杆\\";
const char* const kBraceLayer = "PV_支撑";

// The path of a placement that has one.
const AcDbCurve* PathOf(const ObjectPos* pos) {
    if (const auto* profiled = dynamic_cast<const ObjProfilePos*>(pos)) return profiled->GetCurve();
    if (const auto* bare = dynamic_cast<const ObjZDZCPos*>(pos)) return bare->GetCurve();
    return nullptr;
}

}  // namespace

int PvCompositeBrace::SetAttName(const char* attName) {
    if (PvSteelData::SetAttName(attName) == 0) return 0;
    SectInfoStruct info;
    CInterItem::GetSectInfo(GetAttName(), info);
    RemoveSubBraces();
    if (info.code == kCrossedBraces) DealType1(info);
    return 1;
}

void PvCompositeBrace::DealType1(const SectInfoStruct& /*info*/) {
    assertWriteEnabled();
    const CString attName = GetAttName();
    CString memberSection;
    CInterItem::GetAttVal(attName, "ChengGanSec", memberSection);
    const CString subName = CString(kSingleBraceFolder) + memberSection;
    const AcDbCurve* path = PathOf(GetObjectPos());
    if (path != nullptr) {
        AcGePoint3d p1, p2;
        path->getStartPoint(p1);
        path->getEndPoint(p2);
        double a1 = 0, a2 = 0;
        if (!CInterItem::GetSectInfoParam(attName, "a1", a1)) a1 = 0;
        if (!CInterItem::GetSectInfoParam(attName, "a2", a2)) a2 = 0;
        const double heights[2][2] = {{a1, a2}, {a2, a1}};
        for (const auto& [from, to] : heights) {
            const AcDbLine line(AcGePoint3d(p1.x, p1.y, from), AcGePoint3d(p2.x, p2.y, to));
            auto* placement = new ObjXBLIPos();
            placement->SetCurve(&line);
            auto* bar = new PvProfiledBar();
            bar->SetKind(Object::kSteelBrace);
            bar->SetAttName(subName.GetString());
            bar->SetObjectPos(placement);
            bar->SetInsPtInfo(8, 0, 0, 0);
            bar->setLayer(kBraceLayer, true);
            bar->SetAlongAtt(false);
            bar->Update();
            // The members show only through their composite brace.
            bar->setVisibility(AcDb::kInvisible, true);
            AcDbObjectId id;
            if (addToModelSpace(id, bar) != Acad::eOk) {
                delete bar;
                continue;
            }
            subBraces_.append(id.handle());
        }
    }
    setVisibility(AcDb::kVisible, true);
}
