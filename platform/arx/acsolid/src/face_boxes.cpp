/*
 * Shows cheaply, from boxes alone, that another solid stays clear of this one's faces. The
 * constructor boxes each face and joins the boxes into one; keepsOut then holds every lump of the
 * other solid against them. A false answer means only that clearance was not shown, which is also
 * the answer after a failure.
 */
#include "acsolid/face_boxes.h"

#include <TopExp_Explorer.hxx>

#include "acsolid/solid3d.h"
#include "shape.h"

namespace acsolid {

namespace {

// Whether `inner` lies within `outer` grown by `slack` on every side.
bool within(const AcDbExtents& inner, const AcDbExtents& outer, double slack) {
    for (int axis = 0; axis < 3; ++axis)
        if (inner.minPoint()[axis] < outer.minPoint()[axis] - slack ||
            inner.maxPoint()[axis] > outer.maxPoint()[axis] + slack)
            return false;
    return true;
}

}  // namespace

// An overlap of up to `touching` along one axis still counts as apart: with 1 allowed, boxes
// ending at 10 and starting at 9.5 are apart.
bool boxesApart(const AcDbExtents& a, const AcDbExtents& b, double touching) {
    for (int axis = 0; axis < 3; ++axis)
        if (a.maxPoint()[axis] - b.minPoint()[axis] <= touching || b.maxPoint()[axis] - a.minPoint()[axis] <= touching)
            return true;
    return false;
}

FaceBoxes::FaceBoxes(const AcDb3dSolid& solid) {
    if (solid.isNull()) return;
    const TopoDS_Shape& shape = solid.shape().value;
    const Acad::ErrorStatus made = acsolid_detail::guarded([&] {
        for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
            AcDbExtents face;
            if (const Acad::ErrorStatus boxed = acsolid_detail::boundingBox(it.Current(), face); boxed != Acad::eOk)
                return boxed;
            faces_.push_back(face);
            box_.addExt(face);
        }
        return faces_.empty() ? Acad::eInvalidExtents : Acad::eOk;
    });
    // After a failure faces_ and box_ may be partly filled; known_ keeps keepsOut from using them.
    known_ = made == Acad::eOk;
}

bool FaceBoxes::keepsOut(const AcDb3dSolid& other, double touching) const {
    if (!known_ || other.isNull()) return false;
    bool apart = false;
    const Acad::ErrorStatus judged = acsolid_detail::guarded([&] {
        for (TopExp_Explorer lumps(other.shape().value, TopAbs_SOLID); lumps.More(); lumps.Next()) {
            AcDbExtents lump;
            if (const Acad::ErrorStatus boxed = acsolid_detail::boundingBox(lumps.Current(), lump); boxed != Acad::eOk)
                return boxed;
            if (!keepsOutOf(lump, touching)) return Acad::eOk;
        }
        // Reached only when no lump failed; the early returns leave apart false.
        apart = true;
        return Acad::eOk;
    });
    return judged == Acad::eOk && apart;
}

bool FaceBoxes::keepsOutOf(const AcDbExtents& lump, double touching) const {
    if (boxesApart(box_, lump, touching)) return true;
    // A lump inside the whole box could lie in the solid's interior and touch no face, so clearing
    // the face boxes would prove nothing.
    if (within(lump, box_, touching)) return false;
    for (const AcDbExtents& face : faces_)
        if (!boxesApart(face, lump, touching)) return false;
    return true;
}

}  // namespace acsolid
