#include "member_creation.h"

#include <optional>

#include "PvBaseTools/PVLayerFun.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/InsertPtDlg.h"
#include "PvToolbox/DbTools.h"
#include "acdbgeom/curve.h"
#include "beam_level.h"
#include "coordinate_bound.h"
#include "equal_members.h"
#include "level_bars.h"
#include "member_refusals.h"

namespace pvhub {

AcDbObjectId CreateMember(const CString& attName, int kind, std::unique_ptr<ObjProfilePos> placement,
                          CInsertPtDlg& insertBar, const MemberPath& path) {
    InsertionValues insertion;
    insertion.point = insertBar.GetInsPt();
    insertBar.GetOffsets(insertion.xOffset, insertion.yOffset);
    insertBar.GetAngle(insertion.angle);
    return CreateMember(attName, kind, std::move(placement), insertion, path);
}

AcDbObjectId CreateMember(const CString& attName, int kind, std::unique_ptr<ObjProfilePos> placement,
                          const InsertionValues& insertion, const MemberPath& path) {
    // A member of a section the catalogue lacks would lie outside every bill.
    if (PvProfiledBar::SectionOfComponent(attName) == nullptr) {
        RefusalTally::Note(MemberRefusal::kNoSection);
        return AcDbObjectId::kNull;
    }
    auto* bar = new PvProfiledBar();
    bar->SetKind(static_cast<Object::Kind>(kind));
    bar->SetAttName(attName);
    ObjProfilePos* pos = placement.release();
    bar->SetObjectPos(pos);
    bar->SetInsPtInfo(insertion.point, insertion.xOffset, insertion.yOffset, insertion.angle);
    bar->setLayer(CPVLayerFun::GetLayerByObjName(attName, "", true, 0));
    auto* along = dynamic_cast<ObjXBLIPos*>(pos);
    if (path.curve && along) {
        // The placement files a copy of the curve it is given.
        if (path.levelBar) {
            std::unique_ptr<AcDbCurve> levelled(static_cast<AcDbCurve*>(path.curve->clone()));
            ApplyBeamLevel(*levelled, path.levelBar->GetTopText());
            along->SetCurve(levelled.get());
        } else {
            along->SetCurve(path.curve);
        }
    }
    bar->SetAlongAtt(false);
    // SetAttName above resolved the section and the placement marked the body changed,
    // so the bar's own Update would only look the section up again: the placement's
    // update is all that is left.
    bar->PvSteelData::Update();

    if (const std::optional<MemberRefusal> refusal = RefusalOf(*bar)) {
        // A member beyond the bound is told at once, naming the point, as a level is.
        const std::optional<AcGePoint3d> beyond =
            *refusal == MemberRefusal::kBeyondBound ? PointBeyondBound(*bar) : std::nullopt;
        if (beyond)
            TellPointBeyondBound(MemberWordOfKind(kind), *beyond);
        else
            RefusalTally::Note(*refusal);
        delete bar;
        return AcDbObjectId::kNull;
    }
    AcDbObjectId id;
    if (addToModelSpace(id, bar) != Acad::eOk) {
        delete bar;
        return AcDbObjectId::kNull;
    }
    return id;
}

}  // namespace pvhub
