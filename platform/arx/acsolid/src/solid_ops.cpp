// Changing and asking a solid: booleans, slices, interference, area, sections,
// vertices, extents, snap points, transforms, drawing and filing.

#include "acsolid/solid3d.h"

#include <cctype>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include "acdb/dwg_filer.h"
#include "acdb/object_class.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "boundary_section.h"
#include "bytes_ahead.h"
#include "bytes_sum.h"
#include "pending_sums.h"
#include "shape.h"
#include "structure_measure.h"

using namespace acsolid_detail;

namespace {

// Common volume below this is touching, not interference.
constexpr double kVolumeTolerance = 1e-9;

// Solids, or nothing at all (everything was removed).
bool solidsOrEmpty(const TopoDS_Shape& shape) {
    // A boolean that removed everything may return a compound with nothing in it, which is not
    // null; having no vertex identifies it.
    return shape.IsNull() || !TopExp_Explorer(shape, TopAbs_VERTEX).More() || holdsOnly(shape, TopAbs_SOLID);
}

// Turns such an empty compound into a null shape, because the methods here recognise an empty
// solid by IsNull alone.
TopoDS_Shape nullWhenEmpty(const TopoDS_Shape& shape) {
    return shape.IsNull() || !TopExp_Explorer(shape, TopAbs_SOLID).More() ? TopoDS_Shape() : shape;
}

Boolean kernelBoolean(AcDb::BoolOperType operation) {
    switch (operation) {
        case AcDb::kBoolUnite: return Boolean::kUnite;
        case AcDb::kBoolSubtract: return Boolean::kSubtract;
        case AcDb::kBoolIntersect: break;
    }
    return Boolean::kCommon;
}

}  // namespace

namespace acsolid_detail {

// A body without an id of its own is reported under its owner's id. When no class is found for
// that id the message stands alone with its first letter raised, so what must hold at least one
// character.
void reportBody(const AcDbObject& body, const char* what) {
    const AcDbObjectId named = !body.objectId().isNull() ? body.objectId() : body.ownerId();
    if (const AcRxClass* cls = acdbObjectClassOf(named); cls != nullptr)
        acutPrintf("\nObject %s (%s): %s\n", named.handle().asciiText().c_str(), cls->name(), what);
    else
        acutPrintf("\n%c%s\n", std::toupper(static_cast<unsigned char>(what[0])), what + 1);
}

}  // namespace acsolid_detail

// On success the other solid is used up: its shape goes into this one and it is left empty. On
// failure both keep their bodies, because nothing is stored before adopt.
Acad::ErrorStatus AcDb3dSolid::booleanOper(AcDb::BoolOperType operation, AcDb3dSolid* solid) {
    if (solid == nullptr || solid == this) return Acad::eInvalidInput;
    Shape made;
    Acad::ErrorStatus status = Acad::eOk;
    const TopoDS_Shape& other = solid->body();
    if (other.IsNull() || body().IsNull()) {
        // Nothing to combine with: a union takes the other shape, a subtraction keeps
        // this one, an intersection is empty.
        if (operation == AcDb::kBoolUnite && body().IsNull())
            made.value = other;
        else if (operation != AcDb::kBoolIntersect)
            made.value = body();
    } else {
        status = combined(kernelBoolean(operation), body(), other, made.value);
        if (status == Acad::eOk && !solidsOrEmpty(made.value)) status = kModelingFailure;
        made.value = nullWhenEmpty(made.value);
    }
    if (const Acad::ErrorStatus adopted = adopt(status, made); adopted != Acad::eOk) return adopted;
    // The other solid is emptied last. In a union into an empty solid made holds its own handle to
    // the shared shape, so clearing the source does not touch the shape just adopted.
    solid->assertWriteEnabled();
    solid->setBody(TopoDS_Shape());
    return Acad::eOk;
}

// Each check runs before the first change, so a refused list leaves all the solids as they were.
// The find test catches duplicates: in the list A, B, A it returns 0 for the entry at index 2.
Acad::ErrorStatus AcDb3dSolid::booleanOper(AcDb::BoolOperType operation, const AcArray<AcDb3dSolid*>& solids) {
    if (operation == AcDb::kBoolIntersect || solids.isEmpty()) return Acad::eInvalidInput;
    for (int i = 0; i < solids.length(); ++i)
        if (solids[i] == nullptr || solids[i] == this || solids.find(solids[i]) != i) return Acad::eInvalidInput;
    // Empty solids add and remove nothing; a union into an empty solid starts from
    // the first shape it is given.
    std::vector<TopoDS_Shape> tools;
    for (int i = 0; i < solids.length(); ++i)
        if (!solids[i]->body().IsNull()) tools.push_back(solids[i]->body());
    TopoDS_Shape argument = body();
    // The first tool becomes the starting shape and leaves the list, so it is not united with
    // itself. Given an empty solid and tools B and C, B is the argument and C the only tool.
    if (argument.IsNull() && operation == AcDb::kBoolUnite && !tools.empty()) {
        argument = tools.front();
        tools.erase(tools.begin());
    }
    Shape made;
    // This is already the answer when no boolean is needed: with no tools left the argument is
    // kept, and a subtraction from an empty solid stays empty.
    made.value = argument;
    Acad::ErrorStatus status = Acad::eOk;
    if (!argument.IsNull() && !tools.empty()) {
        status = combined(kernelBoolean(operation), argument, tools, made.value);
        if (status == Acad::eOk && !solidsOrEmpty(made.value)) status = kModelingFailure;
        made.value = nullWhenEmpty(made.value);
    }
    if (const Acad::ErrorStatus adopted = adopt(status, made); adopted != Acad::eOk) return adopted;
    // Runs only after this solid has taken the result, so a failed boolean does not cost the
    // caller any of the operands.
    for (int i = 0; i < solids.length(); ++i) {
        solids[i]->assertWriteEnabled();
        solids[i]->setBody(TopoDS_Shape());
    }
    return Acad::eOk;
}

// This solid keeps the half on the side the normal points to; the other half goes into a new solid
// when asked for. If nothing lies on the normal's side, the call succeeds and leaves this solid
// empty.
Acad::ErrorStatus AcDb3dSolid::getSlice(const AcGePlane& plane, Adesk::Boolean getNegHalfToo,
                                        AcDb3dSolid*& negHalfSolid) {
    negHalfSolid = nullptr;
    if (body().IsNull()) return Acad::eNotApplicable;
    Shape kept;
    Shape other;
    const Acad::ErrorStatus status = guarded([&] {
        // The half-space on the normal's side, as a box reaching past the solid.
        const AcGePoint3d origin = plane.pointOnPlane();
        // The box is centred on the plane's origin across the plane and starts at the plane along
        // the normal. With a reach of 10 it covers -10 to 10 in both plane directions and 0 to 10
        // along the normal.
        const double reach = reachFrom(body(), origin);
        const gp_Ax2 frame(toPnt(origin), toDir(plane.normal()));
        const gp_Pnt corner = frame.Location()
                                  .Translated(gp_Vec(frame.XDirection()) * -reach)
                                  .Translated(gp_Vec(frame.YDirection()) * -reach);
        const TopoDS_Shape halfSpace =
            BRepPrimAPI_MakeBox(gp_Ax2(corner, frame.Direction(), frame.XDirection()), 2 * reach, 2 * reach, reach)
                .Shape();
        if (Acad::ErrorStatus es = combined(Boolean::kCommon, body(), halfSpace, kept.value); es != Acad::eOk)
            return es;
        if (getNegHalfToo) {
            if (Acad::ErrorStatus es = combined(Boolean::kSubtract, body(), halfSpace, other.value); es != Acad::eOk)
                return es;
        }
        // When the negative half was not asked for, its shape is still null and passes this test
        // as empty.
        if (!solidsOrEmpty(kept.value) || !solidsOrEmpty(other.value)) return kModelingFailure;
        kept.value = nullWhenEmpty(kept.value);
        other.value = nullWhenEmpty(other.value);
        return Acad::eOk;
    });
    if (const Acad::ErrorStatus adopted = adopt(status, kept); adopted != Acad::eOk) return adopted;
    // The pointer stays null when the half was not wanted or holds no solid, so a caller has to
    // test it even after eOk. A solid handed out is not kept here.
    if (!other.value.IsNull()) {
        negHalfSolid = AcDb3dSolid::cast(isA()->create());
        negHalfSolid->setBody(other.value);
        negHalfSolid->setPropertiesFrom(this);
    }
    return Acad::eOk;
}

// This solid keeps the first lump and each further one is appended as a new solid: three lumps
// append two. A single lump is a success that changes nothing and appends nothing.
Acad::ErrorStatus AcDb3dSolid::separateBody(AcArray<AcDb3dSolid*>& newSolids) {
    if (body().IsNull()) return Acad::eNotApplicable;
    std::vector<TopoDS_Shape> lumps;
    for (TopExp_Explorer it(body(), TopAbs_SOLID); it.More(); it.Next()) lumps.push_back(it.Current());
    if (lumps.size() < 2) return Acad::eOk;
    Shape first;
    first.value = lumps.front();
    // The lumps were collected beforehand because this replaces the body they were found in.
    if (const Acad::ErrorStatus adopted = adopt(Acad::eOk, first); adopted != Acad::eOk) return adopted;
    for (std::size_t i = 1; i < lumps.size(); ++i) {
        AcDb3dSolid* lump = AcDb3dSolid::cast(isA()->create());
        lump->setBody(lumps[i]);
        lump->setPropertiesFrom(this);
        newSolids.append(lump);
    }
    return Acad::eOk;
}

// Nothing is changed in either solid, but reading their bodies may load filed bytes. The answer is
// set to false only after the arguments are accepted, so it is not set when an error comes back
// for them.
Acad::ErrorStatus AcDb3dSolid::checkInterference(const AcDb3dSolid* otherSolid, Adesk::Boolean createNewSolid,
                                                 Adesk::Boolean& solidsInterfere,
                                                 AcDb3dSolid*& commonVolumeSolid) const {
    assertReadEnabled();
    commonVolumeSolid = nullptr;
    if (otherSolid == nullptr) return Acad::eInvalidInput;
    if (createNewSolid) return Acad::eNotApplicable;
    solidsInterfere = false;
    const TopoDS_Shape& a = body();
    const TopoDS_Shape& b = otherSolid->body();
    if (a.IsNull() || b.IsNull()) return Acad::eOk;
    AcDbExtents boxA, boxB;
    if (boundingBox(a, boxA, Box::kLoose) != Acad::eOk || boundingBox(b, boxB, Box::kLoose) != Acad::eOk)
        return kModelingFailure;
    // A gap along one axis is enough to settle the question without a boolean: a box ending at x =
    // 2 and another starting at x = 3 are apart. Boxes that just touch go on to the exact test.
    for (int i = 0; i < 3; ++i)
        if (boxA.maxPoint()[i] < boxB.minPoint()[i] || boxB.maxPoint()[i] < boxA.minPoint()[i])
            return Acad::eOk;  // apart
    TopoDS_Shape common;
    if (const Acad::ErrorStatus status = combined(Boolean::kCommon, a, b, common); status != Acad::eOk) return status;
    return guarded([&] {
        GProp_GProps props;
        // Solids that meet only in a face, edge or point have a common part without volume, which
        // stays below the tolerance.
        BRepGProp::VolumeProperties(common, props);
        solidsInterfere = props.Mass() > kVolumeTolerance;
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDb3dSolid::getMassProp(double& volume, AcGePoint3d& centroid) const {
    assertReadEnabled();
    if (body().IsNull()) return Acad::eNotApplicable;
    return guarded([&] {
        // A part placed more often than a walk may visit faces is measured once.
        if (facesPastLimit(body())) {
            // A separate point is needed because the measure works in kernel types; the centroid
            // is not written when the measure fails.
            gp_Pnt centre;
            if (!structureVolume(body(), volume, centre)) return kModelingFailure;
            centroid = toPoint(centre);
            return Acad::eOk;
        }
        GProp_GProps props;
        BRepGProp::VolumeProperties(body(), props);
        volume = props.Mass();
        centroid = toPoint(props.CentreOfMass());
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDb3dSolid::getArea(double& area) const {
    assertReadEnabled();
    return guarded([&] {
        area = facesPastLimit(body()) ? structureArea(body()) : surfaceArea(body());
        return Acad::eOk;
    });
}

// The pointer is null on every error, and the region is created only after the faces are known to
// be good, so no failure path has one to release.
Acad::ErrorStatus AcDb3dSolid::getSection(const AcGePlane& plane, AcDbRegion*& sectionRegion) const {
    assertReadEnabled();
    sectionRegion = nullptr;
    if (body().IsNull()) return Acad::eNotApplicable;
    TopoDS_Shape faces;
    const Acad::ErrorStatus status = guarded([&] {
        const AcGePoint3d origin = plane.pointOnPlane();
        const gp_Pln cut(toPnt(origin), toDir(plane.normal()));
        // A plane on the solid's boundary (a plate's face) needs no boolean.
        if (sectionOnBoundary(body(), cut, faces)) return Acad::eOk;
        const double reach = reachFrom(body(), origin);
        // The cutting sheet is a square centred on the plane's origin, 2 * reach on each side, so
        // that a common part with the solid can be taken.
        const TopoDS_Face sheet = BRepBuilderAPI_MakeFace(cut, -reach, reach, -reach, reach);
        if (Acad::ErrorStatus es = combined(Boolean::kCommon, body(), sheet, faces); es != Acad::eOk) return es;
        // A region is made of faces, so a common part that does not hold faces alone is answered
        // with eNotApplicable.
        return holdsOnly(faces, TopAbs_FACE) ? Acad::eOk : Acad::eNotApplicable;
    });
    if (status != Acad::eOk) return status;
    auto* region = new AcDbRegion;
    region->shape_->value = faces;
    // The region's normal comes from the cutting plane and is brought to unit length, whichever
    // way the faces themselves are oriented.
    region->normal_ = plane.normal().normal();
    region->setPropertiesFrom(this);
    sectionRegion = region;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getVertices(AcGePoint3dArray& vertices) const {
    assertReadEnabled();
    return guarded([&] {
        vertexPoints(body(), vertices);
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDb3dSolid::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    return boundingBox(body(), extents);
}

Acad::ErrorStatus AcDb3dSolid::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray&) const {
    assertReadEnabled();
    return guarded([&] {
        // The qualified name is needed because the parameter snapPoints hides the function of the
        // same name.
        acsolid_detail::snapPoints(body(), osnapMode, snapPoints);
        return Acad::eOk;
    });
}

// The moved shape goes through adopt and setBody, so filed bytes of the old position are discarded
// and made anew at the next filing.
Acad::ErrorStatus AcDb3dSolid::transformBy(const AcGeMatrix3d& xform) {
    Shape moved;
    return adopt(transformed(body(), xform, moved.value), moved);
}

Adesk::Boolean AcDb3dSolid::worldDraw(AcGiWorldDraw* mode) {
    assertReadEnabled();
    // Called for its effect: drawShape receives the holder directly, so filed bytes must have been
    // read into it by now.
    body();
    if (drawShape(*shape_, mode, true) == Drawn::kAsBoxFirst)
        reportBody(*this, "a solid body too costly to draw in full is drawn as its box.");
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDb3dSolid::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer); status != Acad::eOk) return status;
    // The bytes are made once per shape (by a save, on its worker threads): later saves,
    // copies and undo images file them as they are.
    // Bytes already made are filed in the save's first pass too, which then keeps them.
    const bool unmade = filed_.empty() && !unread_;
    // In this pass the shape is only handed over for its bytes to be made and nothing of it is
    // filed yet; a later pass collects them below.
    if (unmade && fillingAhead(filer)) {
        makeBytesAhead(filer, shape_->value);
        return filer->filerStatus();
    }
    // When no bytes made ahead can be taken, they are made on the spot. The sum is set along with
    // them, as filed_ and filedSum_ must describe the same bytes.
    if (unmade && !takeBytesMadeAhead(filer, shape_->value, filed_, filedSum_)) {
        if (const Acad::ErrorStatus status = shapeBytes(shape_->value, filed_); status != Acad::eOk) return status;
        filedSum_ = shapeBytesSum(filed_);
    }
    return fileOutShapeBytes(filer, filed_, filedSum_);
}

// Everything is read into locals first, so a failed read leaves the present body in place. The
// kernel shape is not built here; unread_ leaves that to body().
Acad::ErrorStatus AcDb3dSolid::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer); status != Acad::eOk) return status;
    std::string bytes;
    Adesk::UInt64 sum = 0;
    const bool sumLeftToRead = readLeavesSums(filer);
    if (const Acad::ErrorStatus status = fileInShapeBytes(filer, bytes, sum, sumLeftToRead); status != Acad::eOk)
        return status;
    assertWriteEnabled();
    // The old pending sum has to go before filed_ is overwritten, since it belongs to the old
    // bytes.
    dropPendingSum(sumPending_);
    shapeChange_ = acdbNextFiledChangeMark();
    shape_->value.Nullify();
    filed_ = std::move(bytes);
    filedSum_ = sum;
    unread_ = !filed_.empty();
    // Registered only after the fields hold their final values, because the check is left to run
    // on them later.
    if (sumLeftToRead && unread_) leaveSumToRead(filer, filed_, filedSum_, sumPending_);
    return Acad::eOk;
}

// The call to body() comes first so that the holder handed out has its filed bytes read.
const Shape& AcDb3dSolid::shape() const {
    body();
    return *shape_;
}

// Bytes that passed their sum and header when the file was read but that the kernel
// cannot read as a solid leave the solid empty, with a message; they stay as they
// came, so saving the drawing loses nothing of them. Bytes needed while the read that
// leaves their sum to its end still runs are summed first (that read then fails too).
const TopoDS_Shape& AcDb3dSolid::body() const {
    if (unread_) {
        // Cleared before the attempt, so unreadable bytes are tried and reported once instead of
        // at every access.
        unread_ = false;
        // The sum is computed only while its check is still pending; otherwise the bytes go
        // straight to the kernel.
        const bool damaged = sumPending_ && shapeBytesSum(filed_) != filedSum_;
        if (damaged || shapeFromBytes(filed_, TopAbs_SOLID, shape_->value) != Acad::eOk) {
            shape_->value.Nullify();
            reportBody(*this, "a filed solid body cannot be read and is left empty.");
        }
    }
    return shape_->value;
}

// Filed bytes describe the old shape and are cleared, or the next save would write them instead of
// the new one. Their sum may stay, as it is replaced when bytes are next made. Access is not
// asserted here: callers do that for solids that already exist.
void AcDb3dSolid::setBody(const TopoDS_Shape& shape) {
    dropPendingSum(sumPending_);
    shapeChange_ = acdbNextFiledChangeMark();
    shape_->value = shape;
    filed_.clear();
    unread_ = false;
}
