// Listing the catalogue tree, converting paths and reading compute items through the facade.
#include <string>

#include "catalogue_fixture.h"
#include "win32/codepage.h"

namespace {

using pv::test::Rows;
using StockParts::ComponentFacade;

class Catalogue : public pv::test::CatalogueTest {};

// Four texts a row: an empty one, the parent's number, the row's own number and the name. Rows are
// numbered from 1 in document order, depth first, and parent 0 marks the top. G is 2 under 1; A
// and B are 3 and 4 under 2.
const Rows kWholeTree = {"", "0", "1", "", "", "1", "2", "G", "", "2", "3", "A", "", "2", "4", "B"};

// Numbering restarts at the node the path names, so G becomes 1 here. Parts beyond a component are
// ignored, but a part that matches nothing on the way empties the whole answer.
TEST_F(Catalogue, ListsTheTreeBelowANamePath) {
    EXPECT_EQ(Dir(nullptr), kWholeTree);
    EXPECT_EQ(Dir(""), kWholeTree);
    EXPECT_EQ(Dir("G"), (Rows{"", "0", "1", "G", "", "1", "2", "A", "", "1", "3", "B"}));
    EXPECT_EQ(Dir("G\\B"), (Rows{"", "0", "1", "B"}));
    EXPECT_EQ(Dir("G\\B\\ignored"), (Rows{"", "0", "1", "B"}));
    EXPECT_EQ(Dir("X"), Rows{});
    EXPECT_EQ(Dir("G\\X"), Rows{});
}

// The child without an Index ends its parent's list, so C is lost although it has one. Only that
// level stops: H, the next child of the root, still follows as number 4.
TEST_F(Catalogue, StopsListingChildrenAtTheFirstWithoutIndex) {
    Load(R"(<系统构件信息 name="根">
      <g name="G" Index="1">
        <c name="A" Index="1" typeID="1"/><c name="NoIndex" typeID="2"/><c name="C" Index="3" typeID="3"/>
      </g>
      <g name="H" Index="2"/>
    </系统构件信息>)");
    EXPECT_EQ(Dir(""), (Rows{"", "0", "1", "根", "", "1", "2", "G", "", "2", "3", "A", "", "1", "4", "H"}));
}

// Unlike the listing, a conversion keeps what matched before the first unknown part: "G\Z" gives
// "1", where Dir gives no rows for such a path.
TEST_F(Catalogue, ConvertsNamePathsAndIndexPaths) {
    struct Case {
        const char* path;
        const char* indexPath;  // getIndexPath(path)
    };
    const Case byName[] = {
        {"G\\A", "1\\1"}, {"G\\B", "1\\2"}, {"G", "1"},   {"G\\A\\more\\parts", "1\\1"},
        {"G\\Z", "1"},  // as far as the parts matched
        {"X", ""},        {"", ""},         {"g\\a", ""},  // names compare exactly
        {"G\\", "1"},
    };
    for (const Case& c : byName) EXPECT_EQ(ComponentFacade::getIndexPath(c.path), CString(c.indexPath)) << c.path;
    EXPECT_EQ(ComponentFacade::getIndexPath(nullptr), CString(""));

    // The same struct serves the opposite direction: path holds the index path and indexPath the
    // name path expected from it.
    const Case byIndex[] = {
        {"1\\2", "G\\B"}, {"1\\1", "G\\A"}, {"1", "G"}, {"1\\9", "G"}, {"9", ""}, {"1\\2\\7", "G\\B"}, {"", ""},
    };
    for (const Case& c : byIndex) EXPECT_EQ(ComponentFacade::getNamePath(c.path), CString(c.indexPath)) << c.path;
}

// Only a path that reaches a component has items. "G\Z" stops matching at the group, and a group
// gives none.
TEST_F(Catalogue, ListsTheComputeItemsOfAComponent) {
    EXPECT_EQ(ComputeItems("G\\A"), (Rows{"重量", "面积"}));
    EXPECT_EQ(ComputeItems("G\\B\\x"), (Rows{"长度"}));
    EXPECT_EQ(ComputeItems("G"), Rows{});
    EXPECT_EQ(ComputeItems(""), Rows{});
    EXPECT_EQ(ComputeItems(nullptr), Rows{});
    EXPECT_EQ(ComputeItems("G\\Z"), Rows{});
}

// An item is found by its component's number and its name together, so a name that exists under
// 302 gives nothing under 301.
TEST_F(Catalogue, GivesTheAttributesOfAComputeItemByTypeNumber) {
    EXPECT_EQ(Attributes(301, "重量"), (Rows{"单重", "总重"}));
    EXPECT_EQ(Attributes(302, "长度"), (Rows{"L"}));
    EXPECT_EQ(Attributes(301, "面积"), Rows{});  // no "attribute" child
    EXPECT_EQ(Attributes(301, "长度"), Rows{});  // an item of another component
    EXPECT_EQ(Attributes(999, "重量"), Rows{});
    EXPECT_EQ(Attributes(301, nullptr), Rows{});
}

// A path leads to one exact component, while a number can fit several. That is why "b2" is listed
// for B by path but has no attributes by number: only A is searched.
TEST_F(Catalogue, ComponentsSharingATypeIdKeepTheirOwnComputeItems) {
    Load(R"(<系统构件信息>
      <g name="G" Index="1">
        <c name="A" Index="1" typeID="5"><i name="a1"><attribute v="first"/></i></c>
        <c name="B" Index="2" typeID="5"><i name="a1"><attribute v="second"/></i><i name="b2"/></c>
      </g>
    </系统构件信息>)");
    EXPECT_EQ(ComputeItems("G\\A"), (Rows{"a1"}));
    EXPECT_EQ(ComputeItems("G\\B"), (Rows{"a1", "b2"}));
    // Asked by number, the first component of the number answers.
    EXPECT_EQ(Attributes(5, "a1"), (Rows{"first"}));
    EXPECT_EQ(Attributes(5, "b2"), Rows{});
}

// SetUp has already loaded a good catalogue, so these empty answers also show that a failed load
// does not leave the previous one in use.
TEST_F(Catalogue, ADamagedOrMissingCatalogueAnswersEveryQueryEmpty) {
    const std::string damaged[] = {
        "<其它信息><g name=\"G\" Index=\"1\"><c name=\"A\" Index=\"1\" typeID=\"301\"/></g></其它信息>",
        "<系统构件信息><g name=\"G\"",  // not well-formed
    };
    for (const std::string& bytes : damaged) {
        Load(bytes);
        EXPECT_EQ(Dir(""), Rows{});
        EXPECT_EQ(ComputeItems("G\\A"), Rows{});
        EXPECT_EQ(Attributes(301, "重量"), Rows{});
        EXPECT_EQ(ComponentFacade::getIndexPath("G\\A"), CString(""));
        EXPECT_EQ(ComponentFacade::getNamePath("1\\1"), CString(""));
    }

    ComponentFacade::InitTemplateFile(dir.File("missing.xml").c_str());
    EXPECT_EQ(Dir(""), Rows{});

    // Before any catalogue was loaded.
    StockParts::Factory::m_pDoc = nullptr;
    // The queries must cope with a null document themselves, as no load has run to set one.
    EXPECT_EQ(Dir(""), Rows{});
    EXPECT_EQ(ComputeItems("G\\A"), Rows{});
    EXPECT_EQ(Attributes(301, "重量"), Rows{});
    EXPECT_EQ(ComponentFacade::getNamePath("1"), CString(""));
}

// The body is converted without the UTF-8 declaration, since a document can have only one. The
// expected texts stay UTF-8: the answers do not depend on the file's encoding.
TEST_F(Catalogue, ReadsACatalogueDeclaredInGbk) {
    Load("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n" + pv::codepage::Utf8ToGbk(pv::test::kCatalogueBody));
    EXPECT_EQ(Dir(""), kWholeTree);
    EXPECT_EQ(ComputeItems("G\\A"), (Rows{"重量", "面积"}));
    EXPECT_EQ(Attributes(301, "重量"), (Rows{"单重", "总重"}));
}

}  // namespace
