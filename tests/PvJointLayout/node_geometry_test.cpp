/*
 * Checks how named points, lines, planes, vectors and distances become real geometry on top of a
 * matched column and beam. Node builds and matches the two members; a test then adds item
 * descriptions in free order and calls Resolve, which works in passes until the items are done or
 * stuck. Distances and computed variables go into the same table as the member sizes, so
 * expressions can use them and items can depend on one another. The constructor empties the
 * command line, so a test sees only what its own items print.
 */
#include <gtest/gtest.h>

#include "PvJointLayout/NodeGeometry.h"
#include "PvJointSchema/DistDesc.h"
#include "PvJointSchema/LineDesc.h"
#include "PvJointSchema/PlaneDesc.h"
#include "PvJointSchema/PointDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvJointSchema/VecDesc.h"
#include "match_fixture.h"
#include "win32/message_sink.h"

using namespace jointtest;

namespace {

// A column with a beam framing into its side 1, matched, and the geometry items
// the test adds.
struct Node {
    // The geometry is built from def's matcher and variable table, so def must stay declared
    // before geometry: members are initialised in declaration order. The sides are set before
    // matching because the column's role is joined on side 1 or 3. EXPECT is used since gtest's
    // ASSERT macros cannot be used in a constructor.
    explicit Node(double columnTop = 6000)
        : def(Roles(Role("300", "1,3", "", "柱"), Role("301", "0", "", "梁"))),
          column(kColumn, {0, 0, columnTop}, {0, 0, 0}, 300),
          geometry(*def.matcher, def.variables) {
        column.Side(1, AcGeVector3d::kXAxis, 150).Side(3, -AcGeVector3d::kXAxis, 150);
        EXPECT_TRUE(def.matcher->MatchMembers({&column, &beam}));
        CommandLine();
    }
    template <class Desc>
    const Desc* Keep(std::unique_ptr<Desc> desc) {
        // The raw pointer is taken before the move empties desc. When the vector grows only the
        // owning pointers move, so the addresses given to geometry stay valid as long as descs
        // holds them.
        const Desc* kept = desc.get();
        descs.push_back(std::move(desc));
        return kept;
    }
    void Point(const Attributes& a) { geometry.AddPoint(Keep(Described<CPointDesc>(a))); }
    void Line(const Attributes& a) { geometry.AddLine(Keep(Described<CLineDesc>(a))); }
    void Plane(const Attributes& a) { geometry.AddPlane(Keep(Described<CPlaneDesc>(a))); }
    void Vec(const Attributes& a) { geometry.AddVec(Keep(Described<CVecDesc>(a))); }
    void Dist(const Attributes& a) { geometry.AddDist(Keep(Described<CDistDesc>(a))); }
    bool Resolve(const AcArray<CVarItemDesc*>& items = {}) {
        // Reset keeps the items already added, so a test adds first and resolves afterwards.
        geometry.Reset();
        return geometry.CalSysVariableList(items);
    }

    Definition def;
    FakeMember column;  // drawn downward
    FakeMember beam{kMainBeam, {0, 0, 3000}, {5000, 0, 3000}, 400};
    CNodeGeometry geometry;
    std::vector<std::unique_ptr<CBaseDesc>> descs;
};

TEST(NodeGeometry, ItemsResolveFromMembersAndEachOther) {
    Node node;
    node.Point({{"name", "Foot"}, {"type", "0"}, {"memname", "柱"}});
    // The third coordinate is 300 / 25 = 12, so from the origin to (3, 4, 12) the distance is 13
    // in space, 5 in plan and 12 in height. Each distance becomes a variable under its own name,
    // which is how Shifted can use D as its length.
    node.Point({{"name", "Far"}, {"type", "3"}, {"pointdesc", "3,4,_0m_H/25"}});
    node.Point({{"name", "Origin"}, {"type", "3"}, {"pointdesc", "0,0,0"}});
    node.Line({{"name", "ColumnLine"}, {"type", "0"}, {"memname", "柱"}});
    node.Plane({{"name", "Face"}, {"type", "0"}, {"memname", "柱"}, {"strdesc", "0"}});
    node.Plane({{"name", "Shifted"}, {"type", "4"}, {"relplane", "Face"}, {"rellen", "D"}});
    node.Vec({{"name", "IntoBeam"}, {"type", "7"}, {"memname", "梁"}});
    node.Dist({{"name", "D"}, {"type", "0"}, {"point1", "Origin"}, {"point2", "Far"}});
    node.Dist({{"name", "Plan"}, {"type", "1"}, {"point1", "Origin"}, {"point2", "Far"}});
    node.Dist({{"name", "Rise"}, {"type", "2"}, {"point1", "Origin"}, {"point2", "Far"}});
    ASSERT_TRUE(node.Resolve());
    EXPECT_EQ(CommandLine(), "");

    EXPECT_TRUE(node.geometry.FindPointByName("Foot")->GetRealPoint().isEqualTo({0, 0, 0}));
    // A column's line runs upward whichever way it was drawn.
    EXPECT_TRUE(node.geometry.FindLineByName("ColumnLine")->GetRealLine().startPoint().isEqualTo({0, 0, 0}));
    EXPECT_TRUE(node.geometry.FindVecByName("IntoBeam")->GetRealVec().isEqualTo(AcGeVector3d::kXAxis));
    CString value;
    for (const auto& [name, text] : {std::pair{"D", "13"}, {"Plan", "5"}, {"Rise", "12"}}) {
        ASSERT_TRUE(node.def.variables.GetVararableValue(name, value)) << name;
        EXPECT_EQ(value, text) << name;
    }
    // The plane that needs a distance resolves in a later pass.
    const AcGePlane shifted = node.geometry.FindPlaneByName("Shifted")->GetRealPlane();
    // Face lies 150 from the axis and moves out by D = 13 to 163; the origin is on the side the
    // normal points away from, hence the minus.
    EXPECT_NEAR(shifted.signedDistanceTo(AcGePoint3d::kOrigin), -163.0, 1e-9);
}

TEST(NodeGeometry, PlanePlaneLineStartsNearestTheOriginAlongTheNormalsCross) {
    Node node;
    node.Point({{"name", "P"}, {"type", "3"}, {"pointdesc", "0,0,500"}});
    node.Vec({{"name", "Up"}, {"type", "1"}, {"vecdesc", "0,0,1"}});
    node.Vec({{"name", "East"}, {"type", "1"}, {"vecdesc", "1,0,0"}});
    node.Plane({{"name", "Level"}, {"type", "3"}, {"point", "P"}, {"norm", "Up"}});
    node.Plane({{"name", "Face"}, {"type", "0"}, {"memname", "柱"}, {"strdesc", "0"}});
    node.Line({{"name", "Edge"}, {"type", "1"}, {"plane1", "Level"}, {"plane2", "Face"}});
    ASSERT_TRUE(node.Resolve());
    // The planes z = 500 and x = 150 cross in a line whose point nearest the origin is (150, 0,
    // 500). The end is 1000 further along the first normal crossed with the second, so exchanging
    // plane1 and plane2 would turn the line round.
    const AcGeLineSeg3d edge = node.geometry.FindLineByName("Edge")->GetRealLine();
    EXPECT_TRUE(edge.startPoint().isEqualTo({150, 0, 500}));
    EXPECT_TRUE(edge.endPoint().isEqualTo({150, 1000, 500}));  // Z x X = Y
}

TEST(NodeGeometry, FailedConstructionsFailTheResolution) {
    const struct {
        const char* what;
        std::function<void(Node&)> add;
        const char* message;
    } cases[] = {
        {"line parallel to the plane",
         [](Node& n) {
             // The beam's line is level and so is a plane with normal Z, at whatever height O
             // lies, so they have no single crossing point. L and Level resolve; only X is left
             // over.
             n.Line({{"name", "L"}, {"type", "0"}, {"memname", "梁"}});
             n.Vec({{"name", "Up"}, {"type", "1"}, {"vecdesc", "0,0,1"}});
             n.Point({{"name", "O"}, {"type", "5"}});
             n.Plane({{"name", "Level"}, {"type", "3"}, {"point", "O"}, {"norm", "Up"}});
             n.Point({{"name", "X"}, {"type", "1"}, {"line", "L"}, {"plane", "Level"}});
         },
         "线面求交出错 L Levelge对象描述出错，未能localize的有, X"},
        {"parallel planes",
         [](Node& n) {
             n.Plane({{"name", "A"}, {"type", "0"}, {"memname", "柱"}, {"strdesc", "0"}});
             n.Plane({{"name", "B"}, {"type", "5"}, {"relplane", "A"}});
             n.Line({{"name", "L"}, {"type", "1"}, {"plane1", "A"}, {"plane2", "B"}});
         },
         "ge对象描述出错，未能localize的有, L"},
        {"missing member",
         [](Node& n) {
             n.Plane({{"name", "A"}, {"type", "0"}, {"memname", "撑"}, {"strdesc", "0"}});
         },
         "ge对象描述出错，未能localize的有, A"},
        {"distance of no known kind",
         [](Node& n) {
             n.Dist({{"name", "D"}, {"type", "7"}});
         },
         "ge对象描述出错，未能localize的有, D"},
    };
    for (const auto& c : cases) {
        Node node;
        c.add(node);
        EXPECT_FALSE(node.Resolve()) << c.what;
        // The list of unresolved names can follow an item's own message without a line break, so
        // each row's text is searched for in the output instead of compared with all of it.
        const std::string printed = CommandLine();
        EXPECT_NE(printed.find(c.message), std::string::npos) << c.what << ": " << printed;
    }
}

TEST(NodeGeometry, NodeVariablesEvaluateInPasses) {
    Node node;
    node.Dist({{"name", "Gap"}, {"type", "0"}, {"point1", "A"}, {"point2", "B"}});
    node.Point({{"name", "A"}, {"type", "3"}, {"pointdesc", "0,0,0"}});
    node.Point({{"name", "B"}, {"type", "3"}, {"pointdesc", "1234.5678,0,0"}});
    auto item = Described<CVarItemDesc>({{"name", "Plate1"}});
    // Variables are named _item_variable, as in _Plate1_L. Format d cuts toward zero: 12.9 gives
    // 12, -12.9 gives -12 and -0.5 gives 0 without a sign. The product 100000*100000 must survive
    // although it does not fit in 32 bits. Format g keeps six significant digits, so 1235.5678
    // becomes 1235.57.
    const struct {
        const char* name;
        const char* value;
        const char* format;
    } variables[] = {
        {"L", "_0m_H*2", "d"},         {"G", "12.5", "g"},    {"T", "12.9", "d"},
        {"N", "-12.9", "d"},           {"S", "Gap+1", "g"},   {"Skip", "1", "s"},
        {"Big", "100000*100000", "d"}, {"Tiny", "-0.5", "d"},
    };
    for (const auto& v : variables)
        item->Add(Described<CVarDesc>({{"name", v.name}, {"value", v.value}, {"formattype", v.format}}).release());
    ASSERT_TRUE(node.Resolve({item.get()}));
    CString value;
    for (const auto& [name, text] : {std::pair{"_Plate1_L", "600"},
                                     {"_Plate1_G", "12.5"},
                                     {"_Plate1_T", "12"},
                                     {"_Plate1_N", "-12"},
                                     {"Gap", "1234.57"},
                                     {"_Plate1_S", "1235.57"},
                                     {"_Plate1_Big", "10000000000"},
                                     {"_Plate1_Tiny", "0"}}) {
        ASSERT_TRUE(node.def.variables.GetVararableValue(name, value)) << name;
        EXPECT_EQ(value, text) << name;
    }
    // Format s makes no variable, yet the resolution above still succeeds.
    EXPECT_FALSE(node.def.variables.GetVararableValue("_Plate1_Skip", value));
}

TEST(NodeGeometry, VariablesThatNeedEachOtherNeverResolve) {
    Node node;
    auto item = Described<CVarItemDesc>({{"name", "V"}});
    item->Add(Described<CVarDesc>({{"name", "a"}, {"value", "_V_b+1"}, {"formattype", "g"}}).release());
    item->Add(Described<CVarDesc>({{"name", "b"}, {"value", "_V_a+1"}, {"formattype", "g"}}).release());
    // Each value needs the other, so no pass can make progress, and the call has to give up
    // instead of looping. The whole output is compared, so the failed tries before the final list
    // must print nothing.
    EXPECT_FALSE(node.Resolve({item.get()}));
    EXPECT_EQ(CommandLine(), "ge对象描述出错，未能localize的有, _V_a, _V_b");
}

TEST(NodeGeometry, LookupsByName) {
    Node node;
    // This item exists but has no value, as the point and vector it needs do not. Such a lookup
    // fails silently; only a name that is not known at all is reported.
    node.Point({{"name", "Later"}, {"type", "4"}, {"oldpoint", "Nowhere"}, {"vec", "V"}, {"rellen", "1"}});
    node.geometry.Reset();
    AcGePoint3d point;
    EXPECT_FALSE(node.geometry.GetPointByName("Later", point));
    EXPECT_EQ(CommandLine(), "");
    EXPECT_FALSE(node.geometry.GetPointByName("Nowhere", point));
    EXPECT_EQ(CommandLine(), "点不存在 Nowhere");
}

TEST(NodeGeometry, SidePlanesChosenByPositionWords) {
    const struct {
        const char* strdesc;
        double columnTop;
        AcGeVector3d normal;
    } cases[] = {
        {"3,4,top", 6000, AcGeVector3d::kZAxis},
        {"3,4,bottom", 6000, -AcGeVector3d::kZAxis},
        // A reference member reaching above the node turns top and bottom over.
        {"3,4,top", 8000, -AcGeVector3d::kZAxis},
        {"4,top", 8000, -AcGeVector3d::kZAxis},  // one side: the words do nothing
        {"2,6,left", 6000, AcGeVector3d::kYAxis},
        {"2,6,right", 6000, -AcGeVector3d::kYAxis},
    };
    // A column top at 6000 puts the column's middle at the beam's height, 3000, and the words keep
    // their meaning; at 8000 the middle is 4000 and top and bottom change places. Left and right
    // are as seen looking along the beam from the node, so +Y is left.
    for (const auto& c : cases) {
        Node node(c.columnTop);
        // The sides can be added after the match because the planes are worked out from the member
        // only when they are resolved.
        node.beam.Side(3, AcGeVector3d::kZAxis, 200).Side(4, -AcGeVector3d::kZAxis, 200);
        node.beam.Side(2, AcGeVector3d::kYAxis, 100).Side(6, -AcGeVector3d::kYAxis, 100);
        node.Plane({{"name", "F"}, {"type", "1"}, {"memname", "梁"}, {"strdesc", c.strdesc}, {"refmem", "柱"}});
        ASSERT_TRUE(node.Resolve()) << c.strdesc;
        EXPECT_TRUE(node.geometry.FindPlaneByName("F")->GetRealPlane().normal().isEqualTo(c.normal))
            << c.strdesc << " " << c.columnTop;
    }
}

TEST(NodeGeometry, VectorsCrossAndTurn) {
    Node node;
    node.Vec({{"name", "X"}, {"type", "1"}, {"vecdesc", "2,0,0"}});
    node.Vec({{"name", "Z"}, {"type", "1"}, {"vecdesc", "0,0,1"}});
    // A vector crossed with itself has zero length, and that still counts as resolved, so whoever
    // uses such a vector has to allow for one without a direction.
    node.Vec({{"name", "None"}, {"type", "2"}, {"vec1", "X"}, {"vec2", "X"}});
    // The angle is in radians, and 1.5708 is only close to a quarter turn, hence the looser
    // tolerance of 1e-4 in the check.
    node.Vec({{"name", "Quarter"}, {"type", "3"}, {"oldvec", "X"}, {"norm", "Z"}, {"rotangle", "1.5708"}});
    // X and (-1, 1, 0) have a negative dot product, so the result is X turned round. Minus is
    // added after Back, which has to wait for it.
    node.Vec({{"name", "Back"}, {"type", "6"}, {"oldvec", "X"}, {"dotproductvec", "Minus"}});
    node.Vec({{"name", "Minus"}, {"type", "1"}, {"vecdesc", "-1,1,0"}});
    ASSERT_TRUE(node.Resolve());
    EXPECT_TRUE(node.geometry.FindVecByName("X")->GetRealVec().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(node.geometry.FindVecByName("None")->GetRealVec().isZeroLength());
    EXPECT_TRUE(
        node.geometry.FindVecByName("Quarter")->GetRealVec().isEqualTo(AcGeVector3d::kYAxis, AcGeTol(1e-4, 1e-4)));
    EXPECT_TRUE(node.geometry.FindVecByName("Back")->GetRealVec().isEqualTo(-AcGeVector3d::kXAxis));
}

// What an item says when it cannot be made, and the constructions that still
// resolve with a warning.
TEST(NodeGeometry, ItemMessagesAndWarnings) {
    const struct {
        const char* what;
        std::function<void(Node&)> add;
        bool resolves;
        const char* printed;  // contained in the command line
        const char* box;  // the first message box, or ""
    } cases[] = {
        {"point of two coordinates",
         [](Node& n) {
             n.Point({{"name", "P"}, {"type", "3"}, {"pointdesc", "1,2"}});
         },
         false, "未能localize的有, P", "点的浮点表示不正确 1,2"},
        {"vector of four coordinates",
         [](Node& n) {
             n.Vec({{"name", "V"}, {"type", "1"}, {"vecdesc", "1,2,3,4"}});
         },
         false, "未能localize的有, V", "向量的浮点表示不正确 1,2,3,4"},
        {"direction of a member whose end is not claimed",
         [](Node& n) {
             // The column's role is joined on a side, so no end of it is tied to the node for a
             // direction to start from.
             n.Vec({{"name", "V"}, {"type", "7"}, {"memname", "柱"}});
         },
         false, "柱不是端部构件\n", ""},
        {"direction of a member that is not there",
         [](Node& n) {
             n.Vec({{"name", "V"}, {"type", "7"}, {"memname", "撑"}});
         },
         false, "未能localize的有, V", "构件不存在 撑"},
        {"rotation about an axis that is not square to the vector",
         [](Node& n) {
             n.Vec({{"name", "X"}, {"type", "1"}, {"vecdesc", "1,0,0"}});
             n.Vec({{"name", "Tilt"}, {"type", "1"}, {"vecdesc", "1,0,1"}});
             n.Vec({{"name", "V"}, {"type", "3"}, {"oldvec", "X"}, {"norm", "Tilt"}, {"rotangle", "1"}});
         },
         true, "旋转轴不垂直于向量 X Tilt", ""},
        {"horizontal direction in a level plane",
         [](Node& n) {
             n.Point({{"name", "O"}, {"type", "5"}});
             n.Vec({{"name", "Up"}, {"type", "1"}, {"vecdesc", "0,0,1"}});
             n.Plane({{"name", "H"}, {"type", "3"}, {"point", "O"}, {"norm", "Up"}});
             // The direction is taken from the line where the plane crosses a horizontal one; here
             // both are level, so there is no such line.
             n.Vec({{"name", "V"}, {"type", "4"}, {"parellelplane", "H"}, {"memname", "梁"}});
         },
         false, "面与水平面求交失败 H", ""},
    };
    for (const auto& c : cases) {
        pv::ui::RecordingMessageSink boxes;
        // The sink is installed before Node is built and removed after it is gone, so boxes from
        // every step of a row reach that row's recorder. Being declared after boxes, scope also
        // ends while the recorder still exists.
        pv::ui::ScopedMessageSink scope(boxes);
        Node node;
        c.add(node);
        EXPECT_EQ(node.Resolve(), c.resolves) << c.what;
        const std::string printed = CommandLine();
        EXPECT_NE(printed.find(c.printed), std::string::npos) << c.what << ": " << printed;
        const std::vector<std::string> texts = boxes.Texts();
        EXPECT_EQ(texts.empty() ? "" : texts.front(), c.box) << c.what;
    }
}

TEST(NodeGeometry, HorizontalDirectionPointsAlongTheMemberAwayFromTheNode) {
    Node node;
    node.Point({{"name", "O"}, {"type", "5"}});
    node.Vec({{"name", "N"}, {"type", "1"}, {"vecdesc", "0,1,0"}});
    node.Plane({{"name", "Wall"}, {"type", "3"}, {"point", "O"}, {"norm", "N"}});
    // Wall has normal Y, so its horizontal line runs along X in either sense; the beam leaving the
    // node towards +X settles the sign.
    node.Vec({{"name", "V"}, {"type", "4"}, {"parellelplane", "Wall"}, {"memname", "梁"}});
    // A plane of no construction reports success but never holds a value.
    node.Plane({{"name", "Stored"}, {"type", "2"}});
    ASSERT_TRUE(node.Resolve());
    EXPECT_TRUE(node.geometry.FindVecByName("V")->GetRealVec().isEqualTo(AcGeVector3d::kXAxis));
    AcGePlane plane;
    EXPECT_FALSE(node.geometry.GetPlaneByName("Stored", plane));
}

}  // namespace

namespace {

// Kinds are tried in order (points, lines, planes, vectors, distances) and each item
// once, so an item that needs a later kind's item is left for the next call: here the
// plane needs the vector, and the point needs the plane.
TEST(NodeGeometry, OneTryOfEveryItemNamesWhatIsLeft) {
    Node node;
    node.Vec({{"name", "Up"}, {"type", "1"}, {"vecdesc", "0,0,1"}});
    node.Point({{"name", "O"}, {"type", "3"}, {"pointdesc", "0,0,0"}});
    node.Plane({{"name", "Level"}, {"type", "3"}, {"point", "O"}, {"norm", "Up"}});
    node.Line({{"name", "ColumnLine"}, {"type", "0"}, {"memname", "柱"}});
    node.Point({{"name", "Foot"}, {"type", "1"}, {"line", "ColumnLine"}, {"plane", "Level"}});
    // Reset is called once, outside the loop: the later calls build on what earlier ones resolved.
    node.geometry.Reset();

    // In the first call Foot is tried before its line and plane have values, and Level before Up
    // has one. In the second Level succeeds, but only after Foot has been tried again; the third
    // gets Foot. Names are listed by kind, so Foot precedes Level although it was added later.
    for (const auto& [failures, names] : {std::pair{2, ", Foot, Level"}, {1, ", Foot"}, {0, ""}}) {
        CString failed;
        EXPECT_EQ(node.geometry.LocalAllGeComponent(failed), failures);
        EXPECT_EQ(failed, names);
    }
    AcGePoint3d foot;
    ASSERT_TRUE(node.geometry.GetPointByName("Foot", foot));
    EXPECT_TRUE(foot.isEqualTo(AcGePoint3d(0, 0, 0), AcGeTol()));
}

}  // namespace
