// Named points, lines, planes, vectors and distances: every attribute is read,
// only those of the type are written.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "PvJointSchema/PvJointSchema.h"
#include "desc_fixture.h"

namespace {

using jointtest::Attributes;
using jointtest::Loaded;
using jointtest::Maker;
using jointtest::WrittenAttributes;

// Every text attribute of the class, each holding its own name in upper case.
Attributes AllTexts(std::initializer_list<const char*> names, const std::string& type) {
    // The type goes first because a save writes it first, and the comparisons depend on order.
    Attributes attributes{{"type", type}};
    for (const char* name : names) {
        std::string value = name;
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values. "line" becomes "LINE", so a value that lands under the wrong attribute shows up
        // at once.
        for (char& ch : value) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        attributes.emplace_back(name, value);
    }
    return attributes;
}

// The type, then the listed attributes with the values AllTexts gave them.
Attributes Expected(const std::string& type, std::initializer_list<const char*> names) {
    // Takes its values from AllTexts, so both sides follow one rule: type "1" with line and plane
    // gives type=1, line=LINE, plane=PLANE.
    Attributes expected{{"type", type}};
    for (const auto& [name, value] : AllTexts(names, type))
        if (name != "type") expected.emplace_back(name, value);
    return expected;
}

// An initializer_list only refers to its array. At namespace scope that array lives as long as the
// program, so the table rows can copy these lists freely.
const std::initializer_list<const char*> kPointTexts = {"memname",   "line",     "plane", "line1", "line2",
                                                        "pointdesc", "oldpoint", "vec",   "rellen"};
const std::initializer_list<const char*> kLineTexts = {"memname", "plane1", "plane2", "point",
                                                       "vec",     "point1", "point2"};
const std::initializer_list<const char*> kPlaneTexts = {"memname",  "strdesc", "point", "norm",
                                                        "relplane", "rellen",  "refmem"};
const std::initializer_list<const char*> kVecTexts = {"line",    "vecdesc",   "vec1",         "vec2",
                                                      "oldvec",  "norm",      "rotangle",     "parellelplane",
                                                      "memname", "perpplane", "dotproductvec"};
const std::initializer_list<const char*> kDistTexts = {"point1", "point2", "plane1", "plane2"};

// Keep this an aggregate: brace initialisation then keeps the arrays behind the written lists
// alive as long as the table itself. A constructor taking the lists would leave them dangling.
struct TypeCase {
    const char* what;
    // Returns a new descriptor owned by the caller; the loop below puts it in a unique_ptr.
    std::function<CXMLBase*(const Attributes&)> make;
    std::initializer_list<const char*> texts;
    std::string type;
    std::initializer_list<const char*> written;
};

// Loads every text of the class whatever the type, then saves onto an emptied list. An attribute
// that belongs to another type would therefore appear in the result and fail the comparison.
TEST(GeometryDesc, EachTypeWritesItsOwnAttributesInOrder) {
    // The last column is in writing order, which can differ from the class's list: plane type 4
    // writes rellen before relplane. Rows with an empty column are types that write nothing of
    // their own, such as "-1" or vector "9"; the type itself is still written as it was read.
    const TypeCase cases[] = {
        {"point", Maker<CPointDesc>(), kPointTexts, "0", {"memname"}},
        {"point", Maker<CPointDesc>(), kPointTexts, "1", {"line", "plane"}},
        {"point", Maker<CPointDesc>(), kPointTexts, "2", {"line1", "line2"}},
        {"point", Maker<CPointDesc>(), kPointTexts, "3", {"pointdesc"}},
        {"point", Maker<CPointDesc>(), kPointTexts, "4", {"oldpoint", "vec", "rellen"}},
        {"point", Maker<CPointDesc>(), kPointTexts, "5", {}},
        {"point", Maker<CPointDesc>(), kPointTexts, "6", {}},
        {"line", Maker<CLineDesc>(), kLineTexts, "0", {"memname"}},
        {"line", Maker<CLineDesc>(), kLineTexts, "1", {"plane1", "plane2"}},
        {"line", Maker<CLineDesc>(), kLineTexts, "2", {"point", "vec"}},
        {"line", Maker<CLineDesc>(), kLineTexts, "3", {"point1", "point2"}},
        {"line", Maker<CLineDesc>(), kLineTexts, "4", {}},
        {"plane", Maker<CPlaneDesc>(), kPlaneTexts, "0", {"memname", "strdesc", "refmem"}},
        {"plane", Maker<CPlaneDesc>(), kPlaneTexts, "1", {"memname", "strdesc", "refmem"}},
        {"plane", Maker<CPlaneDesc>(), kPlaneTexts, "2", {"memname", "strdesc", "refmem"}},
        {"plane", Maker<CPlaneDesc>(), kPlaneTexts, "3", {"point", "norm"}},
        {"plane", Maker<CPlaneDesc>(), kPlaneTexts, "4", {"rellen", "relplane"}},
        {"plane", Maker<CPlaneDesc>(), kPlaneTexts, "5", {"relplane"}},
        {"plane", Maker<CPlaneDesc>(), kPlaneTexts, "-1", {}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "0", {"line"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "1", {"vecdesc"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "2", {"vec1", "vec2"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "3", {"oldvec", "norm", "rotangle"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "4", {"parellelplane", "memname"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "5", {"perpplane"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "6", {"oldvec", "dotproductvec"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "7", {"memname"}},
        {"vector", Maker<CVecDesc>(), kVecTexts, "9", {}},
        {"distance", Maker<CDistDesc>(), kDistTexts, "0", {"point1", "point2"}},
        {"distance", Maker<CDistDesc>(), kDistTexts, "1", {"point1", "point2"}},
        {"distance", Maker<CDistDesc>(), kDistTexts, "2", {"point1", "point2"}},
        {"distance", Maker<CDistDesc>(), kDistTexts, "3", {"plane1", "plane2"}},
        {"distance", Maker<CDistDesc>(), kDistTexts, "-1", {}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CXMLBase> desc(c.make(AllTexts(c.texts, c.type)));
        // Compares names, values and order, so swapped attributes fail just as missing ones do.
        EXPECT_EQ(WrittenAttributes(*desc), Expected(c.type, c.written)) << c.what << " type " << c.type;
    }
}

// Side planes in the table above also write refmem, because it was loaded there. Here it is absent
// and must be left out, not written as an empty attribute.
TEST(GeometryDesc, SidePlaneWritesItsReferenceMemberOnlyWhenSet) {
    const std::unique_ptr<CPlaneDesc> plane(Loaded<CPlaneDesc>({{"type", "0"}, {"memname", "M1"}, {"strdesc", "2"}}));
    EXPECT_EQ(WrittenAttributes(*plane), (Attributes{{"type", "0"}, {"memname", "M1"}, {"strdesc", "2"}}));
}

TEST(GeometryDesc, EveryTextIsReadWhateverTheType) {
    // Type 1 writes just line and plane, yet the member name and relative length must be readable,
    // so reading does not depend on the type.
    const std::unique_ptr<CPointDesc> point(Loaded<CPointDesc>(AllTexts(kPointTexts, "1")));
    EXPECT_EQ(point->GetPointType(), CPointDesc::kLinePlanePoint);
    EXPECT_EQ(point->GetMemberName(), "MEMNAME");
    EXPECT_EQ(point->GetStrRelLen(), "RELLEN");

    // A type number outside the known ones is kept as read, and an attribute that was not loaded
    // reads as an empty string.
    const std::unique_ptr<CVecDesc> vec(Loaded<CVecDesc>({{"type", "9"}, {"rotangle", "45"}}));
    EXPECT_EQ(vec->GetVecType(), 9);
    EXPECT_EQ(vec->GetStrRotateAngle(), "45");
    EXPECT_EQ(vec->GetParallelPlaneName(), "");

    // The number is taken from the start of the text, so "3x" reads as type 3.
    const std::unique_ptr<CLineDesc> line(Loaded<CLineDesc>({{"type", "3x"}}));
    EXPECT_EQ(line->GetLineType(), CLineDesc::kTwoPointsLine);
    // Without a type attribute the distance falls back to kSpaceDist, and the plane name is still
    // read.
    const std::unique_ptr<CDistDesc> dist(Loaded<CDistDesc>({{"plane1", "P1"}}));
    EXPECT_EQ(dist->GetDistType(), CDistDesc::kSpaceDist);
    EXPECT_EQ(dist->GetPlane1Name(), "P1");
}

TEST(GeometryDesc, ASaveLeavesWhatWasReadOfOtherTypes) {
    // Attributes the type does not write stay in the element as they were read.
    const std::unique_ptr<CPointDesc> point(
        Loaded<CPointDesc>({{"type", "1"}, {"memname", "M1"}, {"line", "L1"}, {"plane", "P1"}}));
    // Called directly because WrittenAttributes empties the list first, which would remove the
    // very attributes this test is about.
    point->RefreshAttListWithMember();
    // Type 1 does not write memname, but it keeps its place and value. The name pair was not among
    // the loaded attributes, so it is appended at the end, whereas on an emptied list it comes
    // first.
    EXPECT_EQ(jointtest::AttributeList(*point),
              (Attributes{
                  {"type", "1"}, {"memname", "M1"}, {"line", "L1"}, {"plane", "P1"}, {"name", ""}, {"showname", ""}}));
}

}  // namespace
