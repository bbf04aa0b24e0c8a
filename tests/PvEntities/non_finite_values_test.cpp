// Values no record may hold: numbers that are not finite, sizes that are not above
// zero, normals that are not of unit length. A record holding one is refused and
// leaves the entity as it was; a setter given one refuses it and changes nothing.

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "PvEntities/Markers.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelNode.h"
#include "acdbgeom/line.h"
#include "entities_fixture.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Infinity passes a test for being above zero, and a NaN makes every ordered comparison false, so
// a size check has to ask for finiteness as well as for sign.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The record's bytes with every double of value marker replaced by value (a path's end
// is filed twice: by the curve and by the placement).
std::string Replaced(std::string record, double marker, double value) {
    // The search compares bytes, so a marker must equal the filed double to the last bit. Old and
    // new value are both eight bytes long, which keeps the record's length and the place of all
    // that follows.
    char from[sizeof(double)], to[sizeof(double)];
    std::memcpy(from, &marker, sizeof marker);
    std::memcpy(to, &value, sizeof value);
    const std::string needle(from, sizeof from);
    size_t at = record.find(needle);
    EXPECT_NE(at, std::string::npos) << "marker " << marker << " not in the record";
    // The search goes on behind the value just written, so it cannot find its own replacement and
    // the loop ends. A marker that is absent fails the check above and leaves the record
    // unchanged.
    for (; at != std::string::npos; at = record.find(needle, at + sizeof to))
        record.replace(at, sizeof to, to, sizeof to);
    return record;
}

// Files the object's fields into memory and returns the raw bytes, which the record test damages
// and reads back.
std::string RecordBytes(const AcDbObject& object) {
    AcDbMemoryFiler filer;
    object.dwgOutFields(&filer);
    return filer.buffer();
}

// The makers below give each field that a case damages a value of its own, so that replacing those
// bytes touches that field and no other. The caller owns what they return.
PvSteelPlate* MarkedPlate() {
    auto* plate = new PvSteelPlate();
    plate->SetSizes(300.25, 200.25, 12.25);
    // The second direction is deliberately not of unit length. Its 1.0625 is looked for in the
    // record, which holds because the frame is filed as given, not normalised.
    plate->SetFrame(AcGePoint3d(1.125, 2, 3), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1.0625, 0), AcGeVector3d(0, 0, 1));
    return plate;
}

// The bolt plane's normal as the plane keeps it (normalised).
const AcGeVector3d kBoltNormal = AcGeVector3d(0.6, 0, 0.8).normal();

PvBolt* MarkedBolt() {
    auto* bolt = new PvBolt();
    bolt->SetSizes(20.5, 80.5);
    bolt->SetWasher(70.5, 60.5, 8.5, 15.5);
    // The plane's normal is tilted so that its x and z differ from 0 and 1, which would turn up
    // all over a record and make useless markers.
    bolt->SetPlacement(AcGePoint3d(5.5, 6, 7), AcGePlane(AcGePoint3d(0, 0, 9.5), kBoltNormal));
    return bolt;
}

PvBoltGroup* MarkedGroup() {
    auto* group = new PvBoltGroup();
    group->SetBolt(22.5, 10, 4, 1, "Q235", "自动计算");
    // The x of 123.25 stands in both ends of the axis, so the end's z of 40.75 is what marks the
    // end point alone.
    group->AddBoltDef(AcGePoint3d(123.25, 0, 0), AcGePoint3d(123.25, 0, 40.75));
    return group;
}

PvProfiledBar* MarkedBar() {
    auto* bar = new PvProfiledBar();
    auto* pos = new ObjXBLIPos();
    AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(4000.5, 0, 0));
    pos->SetCurve(&path);
    bar->SetObjectPos(pos);
    // The angle is filed with its sign turned: 33.5 given here is looked for as -33.5 in the cases
    // below.
    bar->SetInsPtInfo(8, 11.5, 12.5, 33.5);
    bar->setPntNamePos(AcGePoint3d(55.5, 0, 0));
    // The cut at 3900.5 is kept apart from the path's end at 4000.5, so each can be damaged
    // without the other.
    bar->AddCut(AcArray<AcGePlane>{AcGePlane(AcGePoint3d(3900.5, 0, 0), AcGeVector3d(-1, 0, 0))});
    return bar;
}

// A plain steel object placed by a point with a bottom and a top, 3851 apart here, which brings
// this kind of placement under the same checks.
PvSteelData* MarkedColumn() {
    auto* column = new PvSteelData();
    auto* pos = new ObjDJBZPos();
    pos->SetPoint(AcGePoint2d(17.5, 18.5));
    pos->SetBottom(-250.5);
    pos->SetTop(3600.5);
    column->SetObjectPos(pos);
    return column;
}

PvSteelNode* MarkedNode() {
    auto* node = new PvSteelNode();
    node->SetNodePoint(AcGePoint3d(777.5, 0, 0));
    auto* record = new CNodeLocalize(0, 1, 0, 1, 0);
    record->GetPlate(0)->SetRealPlate(MarkedPlate());
    record->GetBoltGroup(0)->SetRealBoltGroup(MarkedGroup());
    node->SetNodeLocalize(record);
    return node;
}

// Has a height of 3000.5 as its marker, the one value of the plane that is neither 0 nor 1.
PvTransparentPlane* MarkedPlane() {
    auto* plane = new PvTransparentPlane();
    plane->SetPlane(AcGePlane(AcGePoint3d(0, 0, 3000.5), AcGeVector3d::kZAxis));
    return plane;
}

// Each case reads a sound record first and then the same record with one value spoiled, so a
// refusal can be laid to that value and not to the record's form.
TEST(NonFiniteRecordTest, IsRefusedAndLeavesTheEntityAsItWas) {
    struct Case {
        const char* what;
        std::function<AcDbObject*()> make;
        double marker, value;
    };
    // The values spoil a field in one of three ways: not finite, not above zero, or a normal of
    // the wrong length. For the last, an x of 0.7 beside a z of 0.8 gives a length of about 1.063.
    const Case cases[] = {
        {"plate of an infinite thickness", [] { return MarkedPlate(); }, 12.25, kInf},
        {"plate of no length", [] { return MarkedPlate(); }, 300.25, 0.0},
        {"plate of a negative width", [] { return MarkedPlate(); }, 200.25, -200.25},
        {"plate centre not a number", [] { return MarkedPlate(); }, 1.125, kNaN},
        {"plate direction not a number", [] { return MarkedPlate(); }, 1.0625, kNaN},
        {"bolt of no diameter", [] { return MarkedBolt(); }, 20.5, 0.0},
        {"bolt length infinite", [] { return MarkedBolt(); }, 80.5, kInf},
        {"washer thickness not a number", [] { return MarkedBolt(); }, 8.5, kNaN},
        {"washer angle infinite", [] { return MarkedBolt(); }, 15.5, -kInf},
        {"bolt point not a number", [] { return MarkedBolt(); }, 5.5, kNaN},
        {"bolt plane normal not of unit length", [] { return MarkedBolt(); }, kBoltNormal.x, 0.7},
        {"bolt group of a negative diameter", [] { return MarkedGroup(); }, 22.5, -1.0},
        {"bolt axis end infinite", [] { return MarkedGroup(); }, 40.75, kInf},
        {"bar offset not a number", [] { return MarkedBar(); }, 11.5, kNaN},
        {"bar angle infinite", [] { return MarkedBar(); }, -33.5, kInf},
        {"bar path end infinite", [] { return MarkedBar(); }, 4000.5, kInf},
        {"bar name position not a number", [] { return MarkedBar(); }, 55.5, kNaN},
        {"cut point infinite", [] { return MarkedBar(); }, 3900.5, kInf},
        {"column bottom not a number", [] { return MarkedColumn(); }, -250.5, kNaN},
        {"column point infinite", [] { return MarkedColumn(); }, 17.5, kInf},
        {"node point infinite", [] { return MarkedNode(); }, 777.5, kInf},
        {"node's plate of an infinite thickness", [] { return MarkedNode(); }, 12.25, kInf},
        {"node's bolt group of no diameter", [] { return MarkedNode(); }, 22.5, 0.0},
        {"work plane point infinite", [] { return MarkedPlane(); }, 3000.5, kInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<AcDbObject> source(c.make());
        const std::string sound = RecordBytes(*source);
        // The sound record reads; the damaged one is refused and changes nothing.
        std::unique_ptr<AcDbObject> target(c.make());
        // The sound and the damaged record each get a filer of their own, so both reads start at
        // the beginning.
        AcDbMemoryFiler whole;
        whole.setBuffer(sound);
        ASSERT_EQ(target->dwgInFields(&whole), Acad::eOk);
        // Taken after the sound read, so the comparison below is with the state that read left,
        // not with the freshly made object.
        const auto before = RecordedOf(*target);
        AcDbMemoryFiler damaged;
        damaged.setBuffer(Replaced(sound, c.marker, c.value));
        // The status alone is not enough: a reader that stored values as it went would report the
        // error and still leave the entity half changed, which the next line catches.
        EXPECT_EQ(target->dwgInFields(&damaged), Acad::eDwgObjectImproperlyRead);
        EXPECT_EQ(RecordedOf(*target), before);
    }
}

TEST(NonFiniteSetterTest, RefusesAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<AcDbObject*()> make;
        // Setters report a refusal in different ways: an error status, false, or 0 from the bar's
        // SetInsPtInfo. Each case turns its own form into true.
        std::function<bool(AcDbObject*)> refused;  // true when the setter refused
    };
    const AcGePlane notFinite(AcGePoint3d(kNaN, 0, 0), AcGeVector3d::kZAxis);
    const AcGePlane finite(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
    // These casts are not checked at run time, so a case must pair its setter with the maker of
    // the same class.
    auto plate = [](AcDbObject* o) { return static_cast<PvSteelPlate*>(o); };
    auto bolt = [](AcDbObject* o) { return static_cast<PvBolt*>(o); };
    auto group = [](AcDbObject* o) { return static_cast<PvBoltGroup*>(o); };
    auto bar = [](AcDbObject* o) { return static_cast<PvProfiledBar*>(o); };
    const Acad::ErrorStatus refusal = Acad::eInvalidInput;
    // The lambdas hold the planes, the helpers and the status by reference; all of them are locals
    // declared above and outlive the table.
    const Case cases[] = {
        {"plate sizes", MarkedPlate, [&](AcDbObject* o) { return plate(o)->SetSizes(kInf, 1, 1) == refusal; }},
        {"plate thickness of zero", MarkedPlate, [&](AcDbObject* o) { return plate(o)->SetThick(0) == refusal; }},
        {"plate length", MarkedPlate, [&](AcDbObject* o) { return plate(o)->SetLen(kNaN) == refusal; }},
        {"plate frame", MarkedPlate,
         [&](AcDbObject* o) {
             // One bad component of one direction is enough; the centre and the other two
             // directions are sound.
             return plate(o)->SetFrame(AcGePoint3d(0, 0, 0), AcGeVector3d(kNaN, 0, 0), AcGeVector3d::kYAxis,
                                       AcGeVector3d::kZAxis) == refusal;
         }},
        {"plate faces", MarkedPlate,
         [&](AcDbObject* o) {
             return !plate(o)->SetPlane(AcArray<AcGePlane>{finite, notFinite, finite});
         }},
        {"plate faces meeting beyond the largest number", MarkedPlate,
         [&](AcDbObject* o) {
             const AcGePlane far(AcGePoint3d(1.7e308, 0, 0), AcGeVector3d::kXAxis);
             // Both planes are finite, but where x is 1.7e308 this one needs 0.6 * 3.4e308 + 0.8 *
             // y = 0, so y would be -2.55e308. That is past the largest double, about 1.8e308, so
             // the corner must be checked and not just the input.
             const AcGePlane farOther(AcGePoint3d(-1.7e308, 0, 0), AcGeVector3d(0.6, 0.8, 0));
             return !plate(o)->SetPlane(AcArray<AcGePlane>{far, farOther, finite});
         }},
        {"bolt diameter", MarkedBolt, [&](AcDbObject* o) { return bolt(o)->SetDiam(kNaN) == refusal; }},
        {"bolt length", MarkedBolt, [&](AcDbObject* o) { return bolt(o)->SetLen(kInf) == refusal; }},
        {"washer width", MarkedBolt, [&](AcDbObject* o) { return bolt(o)->SetDWidth(-kInf) == refusal; }},
        {"washer angle", MarkedBolt, [&](AcDbObject* o) { return bolt(o)->SetAngle(kNaN) == refusal; }},
        {"bolt point", MarkedBolt,
         [&](AcDbObject* o) { return bolt(o)->SetPoint(AcGePoint3d(0, kInf, 0)) == refusal; }},
        {"bolt plane", MarkedBolt, [&](AcDbObject* o) { return bolt(o)->SetPlane(notFinite) == refusal; }},
        {"bolt group diameter", MarkedGroup, [&](AcDbObject* o) { return group(o)->SetDiam(kInf) == refusal; }},
        {"bolt axis", MarkedGroup,
         [&](AcDbObject* o) { return group(o)->AddBoltDef(AcGePoint3d(0, 0, 0), AcGePoint3d(kNaN, 0, 0)) == refusal; }},
        {"node point", MarkedNode,
         [&](AcDbObject* o) { return static_cast<PvSteelNode*>(o)->SetNodePoint(AcGePoint3d(kInf, 0, 0)) == refusal; }},
        {"work plane", MarkedPlane,
         [&](AcDbObject* o) { return static_cast<PvTransparentPlane*>(o)->SetPlane(notFinite) == refusal; }},
        {"insertion offset", MarkedBar, [&](AcDbObject* o) { return bar(o)->SetInsPtInfo(8, kNaN, 0, 0) == 0; }},
        {"section angle", MarkedBar, [&](AcDbObject* o) { return bar(o)->SetInsPtInfo(8, 0, 0, kInf) == 0; }},
        {"name position", MarkedBar,
         [&](AcDbObject* o) { return bar(o)->setPntNamePos(AcGePoint3d(0, 0, kNaN)) == refusal; }},
        {"cut", MarkedBar, [&](AcDbObject* o) { return !bar(o)->AddCut(AcArray<AcGePlane>{notFinite}); }},
        {"three planes", MarkedBar,
         [&](AcDbObject* o) {
             return !bar(o)->SetAttachToThreePlane(1, 2, finite, notFinite, finite, 100, AcGeTol());
         }},
    };
    // Each case works on a fresh object, so nothing one setter did can reach the next comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<AcDbObject> object(c.make());
        const auto before = RecordedOf(*object);
        EXPECT_TRUE(c.refused(object.get()));
        EXPECT_EQ(RecordedOf(*object), before);
    }
}

// The same rule on the placement classes themselves, without an entity around them. Here a refusal
// is a plain false.
TEST(NonFiniteSetterTest, PlacementsTakeOnlyFiniteValues) {
    ObjXBLIPos path;
    const AcDbLine far(AcGePoint3d(0, 0, 0), AcGePoint3d(kInf, 0, 0));
    EXPECT_FALSE(path.SetCurve(&far));
    // No curve was set before, so a refused one must leave the placement without any.
    EXPECT_EQ(path.GetCurve(), nullptr);
    // Finite ends whose distance overflows: the line has no end point to give the record.
    const double kMax = std::numeric_limits<double>::max();
    const AcDbLine overflowing(AcGePoint3d(-kMax, 0, 0), AcGePoint3d(kMax, 0, 0));
    EXPECT_FALSE(path.SetCurve(&overflowing));
    EXPECT_EQ(path.GetCurve(), nullptr);
    EXPECT_FALSE(path.SetInsPtInfo(8, 0, kNaN, 0));
    EXPECT_FALSE(path.SetAngle(kInf));
    EXPECT_FALSE(path.SetXOffset(kNaN));
    // The refused call above passed a usable index of 8 next to its bad offset. The index is still
    // -1, so none of the call's values was taken.
    EXPECT_EQ(path.GetInsPtIndex(), -1);
    EXPECT_EQ(path.GetAngle(), 0.0);

    ObjDJBZPos column;
    EXPECT_FALSE(column.SetBottom(kNaN));
    EXPECT_FALSE(column.SetPoint(AcGePoint2d(kInf, 0)));
    ASSERT_TRUE(column.SetTop(1000));
    // Being finite does not suffice: -kMax is a finite number, yet it is refused as a bottom with
    // the top at 1000.
    EXPECT_FALSE(column.SetBottom(-kMax));
    EXPECT_EQ(column.Get2dPoint(), AcGePoint2d(0, 0));

    ObjZDZCPos bare;
    // The third placement class must refuse the same line with an infinite end.
    EXPECT_FALSE(bare.SetCurve(&far));
    EXPECT_EQ(bare.GetCurve(), nullptr);
}

// A plate cut away whole keeps an empty solid: it has no extents.
using EmptySolidTest = EntitiesFixture;

// An emptied plate must answer with an error status, so a caller has to look at the status before
// using the box.
TEST_F(EmptySolidTest, AnswersItsExtentsWithAFailure) {
    std::unique_ptr<PvSteelPlate> plate(MarkedPlate());
    AcDbExtents box;
    ASSERT_EQ(plate->getGeomExtents(box), Acad::eOk);
    // The normal points to +X, so what lies beyond x 1000 is kept. The plate is centred at x 1.125
    // with no side over 300.25, so nothing is left. AddCut still accepts the cut; the failure
    // shows up when the extents are asked for.
    ASSERT_TRUE(plate->AddCut(AcArray<AcGePlane>{AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d::kXAxis)}));
    EXPECT_NE(plate->getGeomExtents(box), Acad::eOk);
}

}  // namespace
