// The node's name beside it, turned to face the current view.
#include "PvEntities/SteelNode.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acdbgeom/text.h"

namespace {

// The view direction in world coordinates; the Z axis when the host gives none.
AcGeVector3d ViewDirection() {
    resbuf value{};
    if (acedGetVar("VIEWDIR", &value) != RTNORM) return AcGeVector3d::kZAxis;
    ads_point world{};
    // The true flag converts a displacement, not a point, so the UCS origin's offset does not leak
    // into the direction.
    if (!acdbUcs2Wcs(value.resval.rpoint, world, true)) return AcGeVector3d::kZAxis;
    const AcGeVector3d direction(world[0], world[1], world[2]);
    return direction.isZeroLength() ? AcGeVector3d::kZAxis : direction.normal();
}

}  // namespace

bool PvSteelNode::DrawTexts(AcGiWorldDraw* draw) const {
    if (draw == nullptr || !IsShowAttName()) return true;
    const CString name = GetAttName();
    // Only the part after the last backslash is drawn: "A\B\N1" gives "N1". Without a backslash
    // ReverseFind returns -1 and the whole name is kept.
    const int slash = name.ReverseFind('\\');
    const CString text = slash >= 0 ? name.Mid(slash + 1) : name;
    const AcGeVector3d z = ViewDirection();
    const AcGeVector3d x = z.perpVector().normal();
    // z cross x completes a right-handed frame of unit axes, so the transform below turns the text
    // without mirroring or scaling it.
    const AcGeVector3d y = z.crossProduct(x).normal();
    const AcGePoint3d origin = GetNodePoint() + z * 300 + x * 150;
    AcDbText label;
    label.setTextString(text.GetString());
    label.setHeight(GetTextHeight());
    label.setRotation(0);
    label.setVerticalMode(AcDb::kTextVertMid);
    label.setHorizontalMode(AcDb::kTextRight);
    label.setAlignmentPoint(AcGePoint3d::kOrigin);
    // The label is laid out at the origin because the frame then carries that point to the place
    // beside the node.
    label.setPosition(AcGePoint3d::kOrigin);
    AcGeMatrix3d frame;
    frame.setCoordSystem(origin, x, y, z);
    label.transformBy(frame);
    label.worldDraw(draw);
    return true;
}
