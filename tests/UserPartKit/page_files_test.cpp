// Reading the page list and page files: where reading stops and what it keeps.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "page_files.h"
#include "temp_dir.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string> Titles(const std::vector<PageEntry>& pages) {
    std::vector<std::string> titles;
    for (const PageEntry& page : pages) titles.push_back(page.title.str() + (page.receivesAtlasData ? "*" : ""));
    return titles;
}

TEST(PageFiles, ThePageListEndsAtTheFirstIncompletePage) {
    pv::test::TempDir dir;
    struct Case {
        const char* what;
        const char* file;
        const char* section;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"third page lacks FILE",
         R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/><PAGE NAME="b" FILE="b.xml" RECVLIBDATA="1"/>
            <PAGE NAME="c" RECVLIBDATA="0"/><PAGE NAME="d" FILE="d.xml" RECVLIBDATA="0"/></CUSTOM></PLUG>)~",
         "CUSTOM",
         {"a", "b*"}},
        {"the other section",
         R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM>
            <LIBDEFINE><PAGE NAME="x" FILE="x.xml" RECVLIBDATA="1"/></LIBDEFINE></PLUG>)~",
         "LIBDEFINE",
         {"x*"}},
        {"another version", R"~(<PLUG version="2.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM></PLUG>)~",
         "CUSTOM", {}},
        {"another root", R"~(<PAGES version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM></PAGES>)~",
         "CUSTOM", {}},
        {"a child that is no page", R"~(<PLUG version="1.0"><CUSTOM><NOTE/><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM></PLUG>)~",
         "CUSTOM", {"a"}},
        {"not XML", "<PLUG version=", "CUSTOM", {}},
    };
    for (const Case& c : cases) {
        const std::string path = dir.Write("Main.xml", c.file);
        EXPECT_EQ(Titles(ReadPageList(path.c_str(), c.section)), c.titles) << c.what;
    }
    EXPECT_TRUE(ReadPageList(dir.File("missing.xml").c_str(), "CUSTOM").empty());
}

TEST(PageFiles, APageFileGivesItsControlsAndRule) {
    pv::test::TempDir dir;
    const std::string path = dir.Write("page.xml", R"~(<PAGE version="1.0"><UICONFIG>
        <ELEMENT TYPE="SS_EDIT" ID="3001" XPOS="5" YPOS="7" TEXT="t" ACT="SETISCAL(1)" PARANAME="H" PARAVAL="300" ENABLE="0"/>
        <ELEMENT TYPE="SS_COMBO"/>
        <ELEMENT TYPE="SS_BTN"/>
      </UICONFIG><CALRULE ISCAL="1" PATH="r.xml"/></PAGE>)~");
    const PageFileSpec page = ReadPageFile(path.c_str());
    ASSERT_TRUE(page.read);
    ASSERT_EQ(page.elements.size(), 3u);  // the page decides which types it knows
    const PartElement& edit = page.elements[0].element;
    EXPECT_EQ(std::vector<std::string>({edit.text.str(), edit.action.str(), edit.paraName.str(), edit.paraValue.str()}),
              std::vector<std::string>({"t", "SETISCAL(1)", "H", "300"}));
    EXPECT_EQ(edit.id, 3001);
    EXPECT_EQ(edit.x, 5);
    EXPECT_EQ(edit.y, 7);
    EXPECT_FALSE(edit.enabled);
    // Missing attributes: id 0, enabled.
    EXPECT_EQ(page.elements[2].element.id, 0);
    EXPECT_TRUE(page.elements[2].element.enabled);
    EXPECT_TRUE(page.calculates);
    EXPECT_EQ(page.rule.value_or("none"), "r.xml");
}

TEST(PageFiles, AnUntypedElementEndsThePageBeforeItsRule) {
    pv::test::TempDir dir;
    const std::string path = dir.Write("page.xml", R"~(<PAGE version="1.0"><UICONFIG>
        <ELEMENT TYPE="SS_EDIT" ID="1"/><ELEMENT ID="2"/><ELEMENT TYPE="SS_EDIT" ID="3"/>
      </UICONFIG><CALRULE ISCAL="0" PATH="r.xml"/></PAGE>)~");
    const PageFileSpec page = ReadPageFile(path.c_str());
    ASSERT_EQ(page.elements.size(), 1u);
    EXPECT_TRUE(page.calculates);
    EXPECT_FALSE(page.rule.has_value());

    const std::string off = dir.Write("off.xml", R"~(<PAGE version="1.0"><CALRULE ISCAL="yes"/></PAGE>)~");
    EXPECT_FALSE(ReadPageFile(off.c_str()).calculates);
    const std::string old = dir.Write("old.xml", R"~(<PAGE version="0.9"><UICONFIG><ELEMENT TYPE="SS_EDIT"/></UICONFIG></PAGE>)~");
    EXPECT_FALSE(ReadPageFile(old.c_str()).read);
    EXPECT_TRUE(ReadPageFile(old.c_str()).elements.empty());
}

// A page of thousands of controls reads whole and in order, its rule after them.
TEST(PageFiles, APageOfThreeThousandControlsReadsWhole) {
    constexpr int kControls = 3000;
    std::string file = R"~(<PAGE version="1.0"><UICONFIG>)~";
    for (int i = 0; i < kControls; ++i)
        file += "<ELEMENT TYPE=\"SS_EDIT\" ID=\"" + std::to_string(10000 + i) + "\" PARANAME=\"P" + std::to_string(i) +
                "\" PARAVAL=\"" + std::to_string(i * 7) + "\"/>";
    file += R"~(</UICONFIG><CALRULE ISCAL="1" PATH="r.xml"/></PAGE>)~";
    pv::test::TempDir dir;
    const PageFileSpec page = ReadPageFile(dir.Write("page.xml", file).c_str());
    ASSERT_EQ(page.elements.size(), static_cast<std::size_t>(kControls));
    for (int i = 0; i < kControls; ++i) {
        const PartElement& element = page.elements[static_cast<std::size_t>(i)].element;
        ASSERT_EQ(element.id, 10000 + i);
        ASSERT_EQ(element.paraName.str(), "P" + std::to_string(i));
        ASSERT_EQ(element.paraValue.str(), std::to_string(i * 7));
    }
    EXPECT_EQ(page.rule.value_or("none"), "r.xml");
}

}  // namespace
