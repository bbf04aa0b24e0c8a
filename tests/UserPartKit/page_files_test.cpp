// Reading the page list and page files: what they give, and what is named when they
// do not read whole.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "page_files.h"
#include "temp_dir.h"

namespace {

using ::testing::ElementsAre;

// Puts title and flag into one text, with "*" for a page that receives atlas data, so one
// comparison covers the pages, their order and their flags.
std::vector<std::string> Titles(const std::vector<PageEntry>& pages) {
    std::vector<std::string> titles;
    for (const PageEntry& page : pages) titles.push_back(page.title.str() + (page.receivesAtlasData ? "*" : ""));
    return titles;
}

// A page list that does not read whole is named, each problem with its place, and
// gives no page: a page left out would leave its rows out of the component.
TEST(PageFiles, APageListGivesItsSectionsPagesOrIsNamed) {
    pv::test::TempDir dir;
    const std::string path = dir.File("Main.xml");
    struct Case {
        const char* what;
        const char* file;
        // The section asked for. The problems may lie in the other one, since the whole file is
        // checked whichever section is wanted.
        const char* section;
        std::vector<std::string> titles;
        std::vector<std::string> problems;  // after the file's name
    };
    // Places count the elements of a section from 1, whatever their names: in the misspelt case
    // <Page> is entry 2 and the bare <PAGE/> entry 3. One entry lacking several attributes makes
    // one problem that lists them all. A section that is absent is no problem and gives no pages,
    // but a misspelt section is reported.
    const Case cases[] = {
        {"the other section",
         R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM><!-- a note -->
            <LIBDEFINE><PAGE NAME="x" FILE="x.xml" RECVLIBDATA="1"/><PAGE NAME="y" FILE="y.xml" RECVLIBDATA="0"/></LIBDEFINE></PLUG>)~",
         "LIBDEFINE",
         {"x*", "y"},
         {}},
        {"no such section", R"~(<PLUG version="1.0"><LIBDEFINE/></PLUG>)~", "CUSTOM", {}, {}},
        {"third page lacks FILE",
         R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/><PAGE NAME="b" FILE="b.xml" RECVLIBDATA="1"/>
            <PAGE NAME="c" RECVLIBDATA="0"/><PAGE NAME="d" FILE="d.xml" RECVLIBDATA="0"/></CUSTOM></PLUG>)~",
         "CUSTOM",
         {},
         {"的CUSTOM中第3项(PAGE)没有FILE"}},
        {"an entry misspelt in the other section",
         R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM>
            <LIBDEFINE><PAGE NAME="x" FILE="x.xml" RECVLIBDATA="1"/><Page NAME="y" FILE="y.xml" RECVLIBDATA="0"/><PAGE/></LIBDEFINE></PLUG>)~",
         "CUSTOM",
         {},
         {"的LIBDEFINE中第2项<Page>不是页面(PAGE)", "的LIBDEFINE中第3项(PAGE)没有NAME、FILE、RECVLIBDATA"}},
        {"a section misspelt, and a second one",
         R"~(<PLUG version="1.0"><Custom/><LIBDEFINE/><LIBDEFINE><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"><X/></PAGE></LIBDEFINE></PLUG>)~",
         "LIBDEFINE",
         {},
         {"中有不认识的元素<Custom>", "有不止一个<LIBDEFINE>"}},
        {"an element in a page",
         R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"><NOTE/></PAGE></CUSTOM></PLUG>)~",
         "CUSTOM",
         {},
         {"的CUSTOM中第1项(PAGE)中有不认识的元素<NOTE>"}},
        // "yes" would be taken for "0", "2" too: an edited atlas component made the default.
        {"a flag neither 0 nor 1, an attribute misspelt",
         R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="yes"/></CUSTOM>
            <LIBDEFINE Name="x"><PAGE NAME="x" FILE="x.xml" RECVLIBDATA="1" TITLE="x"/></LIBDEFINE></PLUG>)~",
         "LIBDEFINE",
         {},
         {"的CUSTOM中第1项(PAGE)的RECVLIBDATA“yes”应为0或1", "的LIBDEFINE有不认识的属性“Name”",
          "的LIBDEFINE中第1项(PAGE)有不认识的属性“TITLE”"}},
        {"another version",
         R"~(<PLUG version="2.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM></PLUG>)~",
         "CUSTOM",
         {},
         {"的版本为“2.0”，应为“1.0”"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the path that appears in the messages stays the
        // same.
        dir.Write("Main.xml", c.file);
        const PageList list = ReadPageList(path.c_str(), c.section);
        EXPECT_EQ(Titles(list.pages), c.titles);
        std::vector<std::string> problems;
        for (INT_PTR at = 0; at < list.problems.GetSize(); ++at) problems.push_back(list.problems[at].str());
        std::vector<std::string> expected;
        // The table holds the part after the file's name; the full message puts the kind of file
        // and its path in front. The vectors are compared in order, so problems must also come in
        // the expected sequence.
        for (const std::string& why : c.problems) expected.push_back("页面表“" + path + "”" + why);
        EXPECT_EQ(problems, expected);
    }
    // Not read at all: named with the reader's reason.
    for (const char* text : {"<PLUG version=", "<PAGES version=\"1.0\"/>"}) {
        dir.Write("Main.xml", text);
        const PageList list = ReadPageList(path.c_str(), "CUSTOM");
        ASSERT_EQ(list.problems.GetSize(), 1) << text;
        // rfind from position 0 tests for a prefix, so the reader's own reason after the colon may
        // be worded freely.
        EXPECT_EQ(list.problems[0].str().rfind("页面表“" + path + "”无法读取：", 0), 0u) << list.problems[0].str();
    }
    // A missing file is also reported as a problem in the result, not thrown.
    EXPECT_EQ(ReadPageList(dir.File("missing.xml").c_str(), "CUSTOM").problems.GetSize(), 1);
}

TEST(PageFiles, APageFileGivesItsControlsAndRule) {
    pv::test::TempDir dir;
    // The first element sets every attribute, with values that differ so that a mix-up would show;
    // the second has nothing but its type, to bring out the defaults. The note between them must
    // not count as a control.
    const std::string path = dir.Write("page.xml", R"~(<PAGE version="1.0"><UICONFIG>
        <ELEMENT TYPE="SS_EDIT" ID="3001" XPOS="5" YPOS="7" TEXT="t" ACT="SETISCAL(1)" PARANAME="H" PARAVAL="300" ENABLE="0"/>
        <!-- a note -->
        <ELEMENT TYPE="SS_BTN"/>
      </UICONFIG><CALRULE ISCAL="1" PATH="r.xml"/></PAGE>)~");
    const PageFileSpec page = ReadPageFile(path.c_str());
    // Checked with ASSERT, as a page with problems has no elements and the indexing below would
    // run past the end.
    ASSERT_TRUE(page.problems.IsEmpty());
    ASSERT_EQ(page.elements.size(), 2u);
    const PartElement& edit = page.elements[0].element;
    EXPECT_EQ(std::vector<std::string>({edit.text.str(), edit.action.str(), edit.paraName.str(), edit.paraValue.str()}),
              std::vector<std::string>({"t", "SETISCAL(1)", "H", "300"}));
    EXPECT_EQ(edit.id, 3001);
    EXPECT_EQ(edit.x, 5);
    EXPECT_EQ(edit.y, 7);
    EXPECT_FALSE(edit.enabled);
    // Missing attributes: id 0, enabled.
    EXPECT_EQ(page.elements[1].element.id, 0);
    EXPECT_TRUE(page.elements[1].element.enabled);
    EXPECT_TRUE(page.calculates);
    // If the rule were absent, "none" would fail the comparison; reading an empty optional
    // directly would be undefined or throw.
    EXPECT_EQ(page.rule.value_or("none"), "r.xml");

    // A page that does not calculate needs no rule.
    const std::string off = dir.Write("off.xml", R"~(<PAGE version="1.0"><CALRULE ISCAL="0"/></PAGE>)~");
    EXPECT_TRUE(ReadPageFile(off.c_str()).problems.IsEmpty());
    EXPECT_FALSE(ReadPageFile(off.c_str()).calculates);
    EXPECT_FALSE(ReadPageFile(off.c_str()).rule.has_value());
}

// A page file that does not read whole is named, each problem with its place, and gives
// neither controls nor rule: a control left out would leave its value out of the rows.
TEST(PageFiles, ADamagedPageFileIsNamedAndGivesNothing) {
    pv::test::TempDir dir;
    const std::string path = dir.File("page.xml");
    // Checking goes on after the first problem: the case with two unknown types names both and
    // then the missing rule. A misspelt attribute can count twice, as with Path, which is unknown
    // and also leaves PATH missing. An empty PATH counts as missing, even where ISCAL is not
    // given. A wrong version stands alone, though that file has no CALRULE either.
    const struct {
        const char* what;
        const char* file;
        std::vector<std::string> problems;  // after the file's name
    } cases[] = {
        {"an untyped element",
         R"~(<PAGE version="1.0"><UICONFIG><ELEMENT TYPE="SS_EDIT" ID="1"/><ELEMENT ID="2"/>
            </UICONFIG><CALRULE ISCAL="0" PATH="r.xml"/></PAGE>)~",
         {"的控件表(UICONFIG)中第2项(ELEMENT)没有类型(TYPE)"}},
        {"a type no control has",
         R"~(<PAGE version="1.0"><UICONFIG><ELEMENT TYPE="SS_COMBO"/><ELEMENT TYPE="ss_edit"/>
            </UICONFIG></PAGE>)~",
         {"的控件表(UICONFIG)中第1项(ELEMENT)的类型“SS_COMBO”不是控件的类型",
          "的控件表(UICONFIG)中第2项(ELEMENT)的类型“ss_edit”不是控件的类型", "没有计算规则(CALRULE)"}},
        {"entries misspelt",
         R"~(<PAGE version="1.0"><UICONFIG><Element TYPE="SS_EDIT"/><ELEMENT TYPE="SS_EDIT"><A/></ELEMENT>
            </UICONFIG><CALRULE PATH="r.xml"><B/></CALRULE></PAGE>)~",
         {"的控件表(UICONFIG)中第1项<Element>不是控件(ELEMENT)",
          "的控件表(UICONFIG)中第2项(ELEMENT)中有不认识的元素<A>", "的计算规则(CALRULE)中有不认识的元素<B>"}},
        {"the rule misspelt",
         R"~(<PAGE version="1.0"><UICONFIG/><CalRule PATH="r.xml"/></PAGE>)~",
         {"中有不认识的元素<CalRule>", "没有计算规则(CALRULE)"}},
        // A page that calculates without a rule would make the component without its rows.
        {"the rule's file misspelt",
         R"~(<PAGE version="1.0"><UICONFIG/><CALRULE ISCAL="1" Path="r.xml"/></PAGE>)~",
         {"的计算规则(CALRULE)有不认识的属性“Path”", "的计算规则(CALRULE)没有规则文件(PATH)"}},
        {"the rule's file empty",
         R"~(<PAGE version="1.0"><CALRULE PATH=""/></PAGE>)~",
         {"的计算规则(CALRULE)没有规则文件(PATH)"}},
        {"a flag neither 0 nor 1",
         R"~(<PAGE version="1.0"><CALRULE ISCAL="yes" PATH="r.xml"/></PAGE>)~",
         {"的计算规则(CALRULE)的ISCAL“yes”应为0或1"}},
        {"attributes misspelt",
         R"~(<PAGE version="1.0" Version="1.0"><UICONFIG><ELEMENT TYPE="SS_EDIT" PARANAM="H" PARAVAL="300"/>
            </UICONFIG><CALRULE PATH="r.xml"/></PAGE>)~",
         {"的根元素<PAGE>有不认识的属性“Version”", "的控件表(UICONFIG)中第1项(ELEMENT)有不认识的属性“PARANAM”"}},
        {"two rules",
         R"~(<PAGE version="1.0"><CALRULE PATH="r.xml"/><CALRULE PATH="s.xml"/></PAGE>)~",
         {"有不止一个<CALRULE>"}},
        {"another version",
         R"~(<PAGE version="0.9"><UICONFIG><ELEMENT TYPE="SS_EDIT"/></UICONFIG></PAGE>)~",
         {"的版本为“0.9”，应为“1.0”"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("page.xml", c.file);
        const PageFileSpec page = ReadPageFile(path.c_str());
        // Holds for every case, including the first, where a good SS_EDIT and a rule stand beside
        // the untyped element: one problem withholds the whole page.
        EXPECT_TRUE(page.elements.empty());
        EXPECT_FALSE(page.rule.has_value());
        std::vector<std::string> problems;
        for (INT_PTR at = 0; at < page.problems.GetSize(); ++at) problems.push_back(page.problems[at].str());
        std::vector<std::string> expected;
        // The path is part of each message, so a user with several page files can tell which one
        // to mend.
        for (const std::string& why : c.problems) expected.push_back("页面文件“" + path + "”" + why);
        EXPECT_EQ(problems, expected);
    }
    const PageFileSpec missing = ReadPageFile(dir.File("missing.xml").c_str());
    ASSERT_EQ(missing.problems.GetSize(), 1);
    // The missing file has the same opening as other unreadable files; the reason after the colon
    // is left open.
    EXPECT_EQ(missing.problems[0].str().rfind("页面文件“" + dir.File("missing.xml") + "”无法读取：", 0), 0u);
}

// A page of thousands of controls reads whole and in order, its rule after them.
TEST(PageFiles, APageOfThreeThousandControlsReadsWhole) {
    constexpr int kControls = 3000;
    std::string file = R"~(<PAGE version="1.0"><UICONFIG>)~";
    // Id, name and value all derive from i but differ from one another, so a lost, repeated or
    // swapped element shows up. Element 2999 has id 12999, name P2999 and value 20993.
    for (int i = 0; i < kControls; ++i)
        file += "<ELEMENT TYPE=\"SS_EDIT\" ID=\"" + std::to_string(10000 + i) + "\" PARANAME=\"P" + std::to_string(i) +
                "\" PARAVAL=\"" + std::to_string(i * 7) + "\"/>";
    file += R"~(</UICONFIG><CALRULE ISCAL="1" PATH="r.xml"/></PAGE>)~";
    pv::test::TempDir dir;
    const PageFileSpec page = ReadPageFile(dir.Write("page.xml", file).c_str());
    ASSERT_TRUE(page.problems.IsEmpty());
    // The loop below indexes up to kControls, so a shorter result has to stop the test here.
    ASSERT_EQ(page.elements.size(), static_cast<std::size_t>(kControls));
    for (int i = 0; i < kControls; ++i) {
        const PartElement& element = page.elements[static_cast<std::size_t>(i)].element;
        // ASSERT ends the test at the first element that differs; one element lost early would
        // otherwise report nearly every later one.
        ASSERT_EQ(element.id, 10000 + i);
        ASSERT_EQ(element.paraName.str(), "P" + std::to_string(i));
        ASSERT_EQ(element.paraValue.str(), std::to_string(i * 7));
    }
    // The rule stands after all the controls in the file, so finding it shows that reading went on
    // to the end.
    EXPECT_EQ(page.rule.value_or("none"), "r.xml");
}

}  // namespace
