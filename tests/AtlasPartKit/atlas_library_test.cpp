#include <gtest/gtest.h>

#include "atlas_library.h"
#include "temp_dir.h"
#include "texts.h"
#include "win32/message_sink.h"

namespace atlaspartkit {
namespace {

using test::Texts;

std::vector<std::string> Codes(const CComLib& library) {
    std::vector<std::string> codes;
    for (const CString& code : library.Codes()) codes.push_back(code.str());
    return codes;
}

// A1 twice (the second one's sub types never appear), a main number without its input
// file, an ITEM lacking a rule and a stray element; sub types without a picture or a
// number are skipped, a repeated sub number keeps the first.
class AtlasLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("LibQuery.xml", R"(<LIBDEFINE version="1.0" LibNo="T-01">
  <NOTE/>
  <ITEM NAME="A1" INPUT="a1.xml" CALRULE="main.xml"/>
  <ITEM NAME="A1" INPUT="other.xml" CALRULE="main.xml"/>
  <ITEM NAME="C1" INPUT="a1.xml"/>
  <ITEM NAME="B1" INPUT="b1.xml" CALRULE="main.xml"/>
</LIBDEFINE>)");
        dir.Write("a1.xml", R"(<Input version="1.0">
  <SubType NAME="2" GJD="a.GJD"><PARA NAME="H" VAL="300"/><PARA NAME="B"/><PARA VAL="7"/></SubType>
  <SubType NAME="1" GJD="a.GJD" CALRULE="own.xml"/>
  <SubType NAME="1" GJD="second.GJD"/>
  <SubType NAME="3"/>
  <SubType GJD="a.GJD"/>
</Input>)");
        dir.Write("other.xml", R"(<Input version="1.0"><SubType NAME="9" GJD="a.GJD"/></Input>)");
        dir.Write("b1.xml", R"(<Input version="1.1"><SubType NAME="1" GJD="b.GJD"/></Input>)");
    }
    CString Folder() const { return (dir.path().string() + "/").c_str(); }

    pv::test::TempDir dir;
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink messageScope{messages};
};

TEST_F(AtlasLibrary, ReadsMainNumbersAndTheirSubTypes) {
    CComLib library("柱脚节点");
    library.Load(Folder());
    EXPECT_TRUE(library.IsLoaded());
    EXPECT_EQ(library.LibNo(), "T-01");
    EXPECT_EQ(Codes(library), (std::vector<std::string>{"A1-1", "A1-2"}));
    const CLibDefineItem* own = library.FindItem("A1-1");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->RuleFile(), "own.xml");
    EXPECT_EQ(own->Picture(), "a.GJD");
    const CLibDefineItem* item = library.FindItem("A1-2");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->RuleFile(), "main.xml");
    // Missing attributes of a parameter give empty texts, in file order.
    EXPECT_EQ(Texts(item->Parameters()), (std::vector<std::string>{"H", "300", "B", "", "", "7"}));
    EXPECT_TRUE(messages.Texts().empty());
}

// Codes split at "-" into exactly two pieces; unknown numbers are named, other codes
// are found nowhere without a word.
TEST_F(AtlasLibrary, FindsACodeOrSaysWhichNumberIsUnknown) {
    CComLib library("柱脚节点");
    library.Load(Folder());
    const struct {
        const char* code;
        const char* message;
    } cases[] = {{"Z9-1", "没有找到主编号Z9"}, {"A1-7", "没有找到次级编号7"},
                 {"a1-1", "没有找到主编号a1"}, {"A1", nullptr},
                 {"A1-1-1", nullptr},          {"", nullptr}};
    for (const auto& c : cases) {
        pv::ui::RecordingMessageSink shown;
        pv::ui::ScopedMessageSink scope{shown};
        EXPECT_EQ(library.FindItem(c.code), nullptr) << c.code;
        EXPECT_EQ(shown.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.code;
    }
}

TEST_F(AtlasLibrary, AListOfAnotherVersionStaysEmptyAndAMissingOneIsTriedAgain) {
    CLibMng libraries;
    dir.Write("LibQuery.xml",
              R"(<LIBDEFINE version="2.0" LibNo="T-02"><ITEM NAME="A1" INPUT="a1.xml" CALRULE="m.xml"/></LIBDEFINE>)");
    CComLib& library = libraries.SetCurrent("柱脚节点");
    library.Load(Folder());
    EXPECT_TRUE(library.IsLoaded());
    EXPECT_TRUE(library.Codes().empty());

    CComLib& missing = libraries.SetCurrent("连接板");
    missing.Load(Folder() + "nowhere/");
    EXPECT_FALSE(missing.IsLoaded());
    // One library per component type, kept while the manager lives.
    EXPECT_EQ(&libraries.SetCurrent("柱脚节点"), &library);
    EXPECT_EQ(libraries.Current(), &library);
}

// The shipped atlas: A1-2's rule gives its plate, stiffeners and anchor bolts.
TEST(ShippedAtlas, GivesTheRowsOfEachSubType) {
    CComLib library("柱脚节点");
    library.Load(PV_SHIPPED_ATLAS);
    EXPECT_EQ(Codes(library), (std::vector<std::string>{"A1-1", "A1-2", "B1-1"}));
    const CLibDefineItem* item = library.FindItem("A1-2");
    ASSERT_NE(item, nullptr);
    CStringArray steel, bolts;
    EXPECT_FALSE(item->MakeRows(steel, bolts));
    EXPECT_EQ(Texts(steel), (std::vector<std::string>{"钢板", "20*400", "500", "Q235", "1", "底板",  //
                                                      "钢板", "10*100", "125", "Q235", "4", "加劲肋"}));
    EXPECT_EQ(Texts(bolts), (std::vector<std::string>{"锚栓", "4.6级", "M24", "600", "4", "锚栓"}));
    CStringArray pinnedSteel, pinned;
    EXPECT_FALSE(library.FindItem("B1-1")->MakeRows(pinnedSteel, pinned));
    EXPECT_EQ(Texts(pinned), (std::vector<std::string>{"锚栓", "4.6级", "M20", "500", "2", "锚栓"}));
}

}  // namespace
}  // namespace atlaspartkit
