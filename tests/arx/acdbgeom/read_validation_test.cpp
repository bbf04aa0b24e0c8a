// Each entity class refuses a stream whose values it cannot hold, and keeps what it had.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "acdb/memory_filer.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/polyline3d.h"
#include "acdbgeom/text.h"
#include "acrx/rx_class.h"

namespace {

using Field = std::variant<double, AcGePoint2d, AcGePoint3d, AcGeVector3d, Adesk::Int8, Adesk::Int16, Adesk::Int32,
                           std::string, AcDbObjectId>;

// Visitor that sends each Field alternative to the filer call of the same type. A type added to
// Field needs an overload here, since implicit conversion between the number types could otherwise
// pick a different write or none.
struct FieldWriter {
    AcDbDwgFiler* filer;
    void operator()(double v) const { filer->writeDouble(v); }
    void operator()(const AcGePoint2d& v) const { filer->writePoint2d(v); }
    void operator()(const AcGePoint3d& v) const { filer->writePoint3d(v); }
    void operator()(const AcGeVector3d& v) const { filer->writeVector3d(v); }
    void operator()(Adesk::Int8 v) const { filer->writeInt8(v); }
    void operator()(Adesk::Int16 v) const { filer->writeInt16(v); }
    void operator()(Adesk::Int32 v) const { filer->writeInt32(v); }
    void operator()(const std::string& v) const { filer->writeString(v.c_str()); }
    void operator()(const AcDbObjectId& v) const { filer->writeHardPointerId(v); }
};

// Takes a snapshot of an object as the sequence of values it files itself. Two snapshots can be
// compared as plain strings, so the test needs no getters and no equality operator for the
// classes.
std::vector<std::string> FiledFields(const AcDbObject& object) {
    AcDbMemoryFiler filer;
    object.dwgOutFields(&filer);
    return filer.recordedSequence();
}

// NaN makes every ordered comparison false, so a check such as "radius <= 0" lets it through; that
// is why it has rows apart from the zero, negative and infinite ones.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const AcGePoint3d kO(0, 0, 0);
const AcGeVector3d kZ(0, 0, 1);

}  // namespace

// Runs every row through the same steps: write the values, read them into a fresh object of the
// class, then expect an error and an unchanged object.
TEST(ReadValidation, EachClassRefusesValuesItCannotHold) {
    using I8 = Adesk::Int8;
    using I16 = Adesk::Int16;
    using I32 = Adesk::Int32;
    const std::string text = "T";
    // The fields stand in the order the class reads them, with the exact integer widths. A row
    // should break one rule and be well formed otherwise, or it could be refused for a reason
    // other than the one its label names.
    struct Case {
        const char* what;
        AcRxClass* cls;
        std::vector<Field> fields;
    };
    // Some limits need arithmetic. A start angle of 7.0 exceeds a full turn of about 6.283. An
    // arc's radius is chord times (1 + b squared) / (4b) for bulge b, so a chord of 1 with a bulge
    // of 1e-320 gives about 2.5e319, beyond the largest double. Polyline rows hold the count, a
    // small integer, elevation and normal, then a point, bulge and two widths per vertex; a row
    // with count 0 ends after the normal.
    const Case cases[] = {
        {"line with a NaN end", AcDbLine::desc(), {kO, AcGePoint3d(kNaN, 0, 0), kZ}},
        {"line with a zero normal", AcDbLine::desc(), {kO, AcGePoint3d(1, 0, 0), AcGeVector3d(0, 0, 0)}},
        {"line with a normal of length 2", AcDbLine::desc(), {kO, AcGePoint3d(1, 0, 0), AcGeVector3d(0, 0, 2)}},
        {"arc of radius 0", AcDbArc::desc(), {kO, 0.0, 0.0, 1.0, kZ}},
        {"arc of negative radius", AcDbArc::desc(), {kO, -1.0, 0.0, 1.0, kZ}},
        {"arc of infinite radius", AcDbArc::desc(), {kO, kInf, 0.0, 1.0, kZ}},
        {"arc starting past a full turn", AcDbArc::desc(), {kO, 1.0, 7.0, 1.0, kZ}},
        {"arc ending at a NaN angle", AcDbArc::desc(), {kO, 1.0, 0.0, kNaN, kZ}},
        {"arc with a NaN normal", AcDbArc::desc(), {kO, 1.0, 0.0, 1.0, AcGeVector3d(kNaN, 0, 1)}},
        {"circle of radius 0", AcDbCircle::desc(), {kO, 0.0, kZ}},
        {"circle with an infinite centre", AcDbCircle::desc(), {AcGePoint3d(0, kInf, 0), 1.0, kZ}},
        {"circle with a zero normal", AcDbCircle::desc(), {kO, 1.0, AcGeVector3d(0, 0, 0)}},
        {"polyline with a negative vertex count", AcDbPolyline::desc(), {I32{-1}, I8{0}, 0.0, kZ}},
        {"polyline with a NaN vertex",
         AcDbPolyline::desc(),
         {I32{1}, I8{0}, 0.0, kZ, AcGePoint2d(kNaN, 0), 0.0, 0.0, 0.0}},
        {"polyline with an infinite bulge",
         AcDbPolyline::desc(),
         {I32{2}, I8{0}, 0.0, kZ, AcGePoint2d(0, 0), kInf, 0.0, 0.0, AcGePoint2d(1, 0), 0.0, 0.0, 0.0}},
        {"polyline with a bulge too small to make an arc",
         AcDbPolyline::desc(),
         {I32{2}, I8{0}, 0.0, kZ, AcGePoint2d(0, 0), 1e-320, 0.0, 0.0, AcGePoint2d(1, 0), 0.0, 0.0, 0.0}},
        {"polyline with a NaN width",
         AcDbPolyline::desc(),
         {I32{1}, I8{0}, 0.0, kZ, AcGePoint2d(0, 0), 0.0, kNaN, 0.0}},
        {"polyline with an infinite elevation", AcDbPolyline::desc(), {I32{0}, I8{0}, kInf, kZ}},
        {"polyline with a zero normal", AcDbPolyline::desc(), {I32{0}, I8{0}, 0.0, AcGeVector3d(0, 0, 0)}},
        {"3d polyline with an infinite vertex", AcDb3dPolyline::desc(), {I8{0}, I32{1}, AcGePoint3d(kInf, 0, 0)}},
        {"3d polyline with a negative vertex count", AcDb3dPolyline::desc(), {I8{0}, I32{-5}}},
        {"text of negative height", AcDbText::desc(), {kO, kO, -1.0, 0.0, 1.0, 0.0, I16{0}, I16{0}, kZ, text}},
        {"text of width factor 0", AcDbText::desc(), {kO, kO, 1.0, 0.0, 0.0, 0.0, I16{0}, I16{0}, kZ, text}},
        {"text with a NaN rotation", AcDbText::desc(), {kO, kO, 1.0, kNaN, 1.0, 0.0, I16{0}, I16{0}, kZ, text}},
        {"text with horizontal mode 9", AcDbText::desc(), {kO, kO, 1.0, 0.0, 1.0, 0.0, I16{9}, I16{0}, kZ, text}},
        {"text with a zero normal",
         AcDbText::desc(),
         {kO, kO, 1.0, 0.0, 1.0, 0.0, I16{0}, I16{0}, AcGeVector3d(0, 0, 0), text}},
        {"block reference of X scale 0", AcDbBlockReference::desc(), {AcDbObjectId(), kO, 0.0, 1.0, 1.0, 0.0, kZ}},
        {"block reference of NaN Z scale", AcDbBlockReference::desc(), {AcDbObjectId(), kO, 1.0, 1.0, kNaN, 0.0, kZ}},
        {"block reference with an infinite position",
         AcDbBlockReference::desc(),
         {AcDbObjectId(), AcGePoint3d(0, 0, -kInf), 1.0, 1.0, 1.0, 0.0, kZ}},
        {"block reference with a normal of length 0.5",
         AcDbBlockReference::desc(),
         {AcDbObjectId(), kO, 1.0, 1.0, 1.0, 0.0, AcGeVector3d(0, 0.5, 0)}},
    };
    for (const Case& c : cases) {
        // Names the row in any failure below, since the checks carry no message of their own.
        SCOPED_TRACE(c.what);
        AcDbMemoryFiler filer(AcDb::kFileFiler);
        for (const Field& field : c.fields) std::visit(FieldWriter{&filer}, field);
        // The same filer is written and then read, so it has to go back to the first value before
        // the object reads from it.
        filer.rewind();
        // The object is made through its class descriptor, so one loop serves all the classes. It
        // starts with its constructor's values and belongs to the test, not to a database.
        std::unique_ptr<AcDbObject> object(AcDbObject::cast(c.cls->create()));
        ASSERT_NE(object, nullptr);
        // Must be taken before the read. A reader that stored values as it went, and met the bad
        // one late, would differ from this snapshot.
        const std::vector<std::string> before = FiledFields(*object);
        EXPECT_EQ(object->dwgInFields(&filer), Acad::eDwgObjectImproperlyRead);
        // The refusal has to reach the filer as well as the return value, so code that looks only
        // at the filer's status learns of it too.
        EXPECT_EQ(filer.filerStatus(), Acad::eDwgObjectImproperlyRead);
        EXPECT_EQ(FiledFields(*object), before);  // nothing of the refused stream was taken
    }
}
