/*
 * Makes beams along curves, singly or for a list. The list call wraps the single-beam call in a
 * lambda and passes it to the shared copy loop, which other member commands can use with a maker
 * of their own. The attribute name fixes the member's kind, and the frame supplies the insert bar.
 */
#include "beam_making.h"

#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/ObjectPos.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "placement/member_creation.h"
#include "placement/placement_frame.h"

namespace pvhub {

AcDbObjectId MakeBeam(const CString& attName, const AcDbCurve& path, CLHeightDlg* levels, PlacementFrame& frame) {
    return CreateMember(attName, CInterItem::GetKindFromAttName(attName), std::make_unique<ObjXBLIPos>(),
                        frame.InsertBar(), MemberPath{&path, levels});
}

AcDbObjectIdArray MakeMembersAlongCopies(const AcDbObjectIdArray& curveIds,
                                         const std::function<AcDbObjectId(const AcDbCurve&)>& make) {
    AcDbObjectIdArray members;
    for (int i = 0; i < curveIds.length(); ++i) {
        AcDbCurve* curve = nullptr;
        // An id that fails to open as a curve is skipped, so the result can be shorter than the
        // list and its indexes need not match.
        if (acdbOpenObject(curve, curveIds[i], AcDb::kForRead) != Acad::eOk) continue;
        // The clone lets the source be closed before make runs. It is freed at the end of each
        // pass, so make must not keep the reference.
        std::unique_ptr<AcDbCurve> copy(static_cast<AcDbCurve*>(curve->clone()));
        curve->close();
        const AcDbObjectId member = make(*copy);
        if (!member.isNull()) members.append(member);
    }
    return members;
}

AcDbObjectIdArray MakeBeamsAlong(const AcDbObjectIdArray& curveIds, const CString& attName, CLHeightDlg* levels,
                                 PlacementFrame& frame) {
    return MakeMembersAlongCopies(curveIds,
                                  [&](const AcDbCurve& path) { return MakeBeam(attName, path, levels, frame); });
}

}  // namespace pvhub
