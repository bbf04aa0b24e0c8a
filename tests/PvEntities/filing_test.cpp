/*
 * Checks the order, type and value of what cuts, steel entities and their placements file. An
 * object is filled through its setters and filed into a memory filer, and the recorded strings,
 * one per value, are compared with a list written out by hand. The plain tests do this outside a
 * drawing through RecordedOf, while the wblock test first appends its entities to the fixture's
 * drawing, because the owner it looks for is that drawing's model space.
 */
#include <memory>

#include "PvEntities/Markers.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "entities_fixture.h"

namespace {

using Seq = std::vector<std::string>;

Seq concat(std::initializer_list<Seq> parts) {
    Seq all;
    for (const Seq& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The host polyline's own data for a two-vertex open polyline (0,0)-(10,0).
const Seq kPline = {"Int32 2",   "Int8 0",    "Double 0",        "Vector3d (0, 0, 1)", "Point2d (0, 0)", "Double 0",
                    "Double -1", "Double -1", "Point2d (10, 0)", "Double 0",           "Double -1",      "Double -1"};

// The entries of a 4x4 identity matrix in one run, with the ones at indices 0, 5, 10 and 15.
const Seq kIdentity16 = {"Double 1", "Double 0", "Double 0", "Double 0", "Double 0", "Double 1",
                         "Double 0", "Double 0", "Double 0", "Double 0", "Double 1", "Double 0",
                         "Double 0", "Double 0", "Double 0", "Double 1"};

// Must give the same two vertices as kPline, which stands for them in the expected stream.
void addLine(PvSteelData& entity) {
    entity.addVertexAt(0, AcGePoint2d(0, 0));
    entity.addVertexAt(1, AcGePoint2d(10, 0));
}

// Each pair is a point on the plane and then its normal, the order in which a cut files them.
AcArray<AcGePlane> planes(std::initializer_list<std::pair<AcGePoint3d, AcGeVector3d>> list) {
    AcArray<AcGePlane> result;
    for (const auto& [point, normal] : list) result.append(AcGePlane(point, normal));
    return result;
}

TEST(CutFilingTest, FilesVersionCountAndPointNormalPairs) {
    const CGeCut cut(planes({{{0, 0, 1}, {0, 0, 1}}, {{2, 0, 0}, {1, 0, 0}}, {{0, 3, 0}, {0, -1, 0}}}));
    const Seq expected = {
        "UInt16 1",           "Int32 3",           "Point3d (0, 0, 1)",  "Vector3d (0, 0, 1)", "Point3d (2, 0, 0)",
        "Vector3d (1, 0, 0)", "Point3d (0, 3, 0)", "Vector3d (0, -1, 0)"};
    EXPECT_EQ(RecordedOf(cut), expected);
    // An empty cut still files its version and a count of zero.
    EXPECT_EQ(RecordedOf(CGeCut()), (Seq{"UInt16 1", "Int32 0"}));

    AcDbMemoryFiler filer;
    cut.dwgOutFields(&filer);
    filer.rewind();
    // The target starts with a plane of its own, so the comparison also shows that reading
    // replaces the planes: appending would file a count of 4 instead of 3.
    CGeCut read(planes({{{9, 9, 9}, {0, 0, 1}}}));
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(RecordedOf(read), expected);
}

TEST(SteelDataFilingTest, FilesTheBaseEntityFieldByField) {
    PvSteelData entity;
    addLine(entity);
    entity.SetAttName("钢结构\\梁\\主梁\\L1");
    entity.SetKind(Object::kSteelMainBeam);
    entity.SetIsTransparent(true);
    entity.setPntNamePos(AcGePoint3d(1, 2, 3));
    entity.SetAlongAtt(true);
    entity.SetIsLocked(true);
    entity.AddCut(planes({{{0, 0, 5}, {0, 0, -1}}}));
    auto* pos = new ObjXBLIPos();
    AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 30));
    ASSERT_TRUE(pos->SetCurve(&path));
    ASSERT_TRUE(pos->SetInsPtInfo(8, 1.5, 0, -30));
    entity.SetObjectPos(pos);

    const Seq lineData = {"Point3d (0, 0, 0)", "Point3d (0, 0, 30)", "Vector3d (0, 0, 1)"};
    // The host polyline's data follows the name position. In the placement the path's end points
    // appear twice, first as the line's own data and then as plain points, followed by the
    // SetInsPtInfo values with the angle -30 last. The tail is the cut in the form the cut test
    // checks: version 1, one plane, its point and its normal.
    const Seq expected = concat({
        {"UInt16 3", "Int32 3", "Point3d (1, 2, 3)"},
        kPline,
        {"String \"钢结构\\梁\\主梁\\L1\"", "String \"\"", "Int8 0", "Int32 301", "Int32 2"},
        {"UInt16 1", "UInt8 0", "UInt16 1", "UInt16 1", "Point3d (0, 0, 0)"},
        lineData,
        {"Point3d (0, 0, 0)", "Point3d (0, 0, 30)", "Int32 8", "Double 1.5", "Double 0", "Double 0", "Double -30",
         "Int32 0"},
        kIdentity16,
        {"UInt32 1", "Int32 1", "Int32 1", "UInt16 1", "Int32 1", "Point3d (0, 0, 5)", "Vector3d (0, 0, -1)"},
    });
    EXPECT_EQ(RecordedOf(entity), expected);
}

TEST(SteelDataFilingTest, SubclassesFileTheirOwnFieldsFirst) {
    PvSteelNode node;
    node.SetNodePoint(AcGePoint3d(1, 2, 3));
    node.SetNodeLocalize(new CNodeLocalize(0, 0, 0, 0, 0));
    // The node's version, point and Int8 1 come first, then the localize record with its version
    // and five zero counts, one for each constructor argument. The tenth item, UInt16 3, is where
    // the base entity's record begins, as in the test above.
    const Seq nodeHead = {"UInt16 1", "Point3d (1, 2, 3)", "Int8 1",  "UInt16 1", "Int32 0",
                          "Int32 0",  "Int32 0",           "Int32 0", "Int32 0",  "UInt16 3"};
    const Seq nodeSeq = RecordedOf(node);
    EXPECT_EQ(Seq(nodeSeq.begin(), nodeSeq.begin() + 10), nodeHead);

    PvCoordinate marker;
    EXPECT_EQ(RecordedOf(marker), (Seq{"UInt16 1"}));

    PvCompositeBrace brace;
    AcArray<AcDbHandle> handles;
    handles.append(AcDbHandle(0x2A));
    brace.SetSubBraces(handles);
    // The brace's handle list is looked for at the end of the stream, as a count and then the
    // handle in hexadecimal, so only the first item and the last two are compared.
    const Seq braceSeq = RecordedOf(brace);
    EXPECT_EQ(braceSeq.front(), "UInt16 3");
    EXPECT_EQ(Seq(braceSeq.end() - 2, braceSeq.end()), (Seq{"Int32 1", "Handle 2A"}));
}

using WblockFilingTest = EntitiesFixture;

TEST_F(WblockFilingTest, EveryClassWritesItsOwnerForAWblockClone) {
    const std::string owner = "HardPointerId " + db_->modelSpaceId().handle().asciiText();
    struct Case {
        const char* what;
        AcDbEntity* entity;
        Seq head;
    };
    const Case cases[] = {
        {"bar", new PvProfiledBar(), {owner, "UInt16 1", "Int16 -1"}},
        {"plate", new PvSteelPlate(), {owner, "UInt16 1", "Double 1"}},
        {"node", new PvSteelNode(), {owner, "UInt16 1", "Point3d (0, 0, 0)"}},
        {"base", new PvSteelData(), {owner, "UInt16 3", "Int32 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entity must be in model space before it is filed, since that is what makes model
        // space its owner.
        const Seq seq = recorded(append(c.entity), AcDb::kWblockCloneFiler);
        // Stops here on a short stream, because the range taken below would run past its end.
        ASSERT_GE(seq.size(), c.head.size());
        EXPECT_EQ(Seq(seq.begin(), seq.begin() + static_cast<long>(c.head.size())), c.head);
        // A bar, plate or node files the owner twice, once at the head of its own fields and once
        // more further on; the base entity files it once.
        EXPECT_EQ(std::count(seq.begin(), seq.end(), owner), c.entity->isKindOf(PvProfiledBar::desc()) ||
                                                                     c.entity->isKindOf(PvSteelPlate::desc()) ||
                                                                     c.entity->isKindOf(PvSteelNode::desc())
                                                                 ? 2
                                                                 : 1);
    }
}

}  // namespace
