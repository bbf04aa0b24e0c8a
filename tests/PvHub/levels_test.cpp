// Level texts against the project's floors, and the attribute bar's choice as the
// placement commands read it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

#include "PvHub/DispGlobaFun.h"
#include "PvProjectStore/FloorData.h"
#include "PvSysStore/ComPar.h"
#include "hub_fixture.h"
#include "win32/message_sink.h"

namespace {

using pv::test::FakeAttributeBar;
using pv::test::HubProjectTest;

TEST(DispGlobaFunLevels, LevelTexts) {
    struct Case {
        const char* text;
        bool valid;
        bool plain;
        double floor;
        double offset;
    };
    // A text is either a plain number or F, a floor, a sign and an offset. The minus right after F
    // belongs to the floor, so "F-1+200" is floor -1 with offset 200. An offset may be missing
    // after a minus but not after a plus: "F12-" is floor 12 with offset 0, "F12+" is refused.
    const Case cases[] = {
        {"3000", true, true, 0, 0},
        {"-150.5", true, true, 0, 0},
        {"+200", true, true, 0, 0},
        {"30.0.0", false, false, 0, 0},
        {"3.", false, false, 0, 0},
        {".5", false, false, 0, 0},
        {"+", false, false, 0, 0},  // a lone sign is no level
        {"-", false, false, 0, 0},
        {"12a", false, false, 0, 0},
        {"F3+500", true, false, 3, 500},
        {"f3+500", true, false, 3, 500},
        {"F-1+200", true, false, -1, 200},
        {"F3-500", true, false, 3, -500},
        {"F12+", false, false, 0, 0},
        {"F12-", true, false, 12, 0},
        {"F3+", false, false, 0, 0},
        {"F3", false, false, 0, 0},
        {"F2.5+1.5", true, false, 2.5, 1.5},
        {"F2.5.1+3", false, false, 0, 0},
        {"F1.5.5+3", false, false, 0, 0},
        {"F3+5x0", false, false, 0, 0},
        {"Fa+500", false, false, 0, 0},
        {"G3+500", false, false, 0, 0},
        {"", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -99 shows whether the call wrote its results: a plain number must set both
        // floor and offset to 0.
        double floor = -99;
        double offset = -99;
        bool plain = false;
        EXPECT_EQ(CDispGlobaFun::CheckLevel(c.text, floor, offset, plain), c.valid) << c.text;
        // For a refused text only the refusal counts; what the outputs hold then is not checked.
        if (!c.valid) continue;
        EXPECT_EQ(plain, c.plain) << c.text;
        EXPECT_DOUBLE_EQ(floor, c.floor) << c.text;
        EXPECT_DOUBLE_EQ(offset, c.offset) << c.text;
    }
}

// Each row is a floor name, a storey height and a level. The rows replace the project's whole
// floor list, so nothing from the template's floors remains to be found.
void SetFloors(std::initializer_list<std::tuple<const char*, double, double>> rows) {
    FloorInfoArray floors;
    for (const auto& [name, height, level] : rows) {
        auto* floor = new FloorItemInfo;
        floor->m_strName = name;
        floor->m_dFloorHeight = height;
        floor->m_dLevel = level;
        floors.Add(floor);
    }
    ASSERT_TRUE(CIFloorData::SetAllFloorInfo(floors));
}

using DispGlobaFunFloors = HubProjectTest;

TEST_F(DispGlobaFunFloors, FloorNumbersInRangesListsAndSingleNames) {
    // A first record whose range has three parts names no floor; the others still do.
    SetFloors({{"1,2,3", 1000, -5000}, {"1", 3000, 0}, {"2,5", 3000, 3000}, {"6", 4000, 15000}, {"7/8", 3500, 19000}});
    struct Case {
        double floor;
        double offset;
        bool found;
        double level;
    };
    // "2,5" is a range of 3000 mm storeys starting at level 3000, so floor 4 lies two storeys up
    // at 9000, and 9500 with its offset. Floor 4.5 is inside that range but not a whole number of
    // storeys from its start, so it is not found.
    const Case cases[] = {
        {1, 0, true, 0},    {4, 500, true, 3000 + 2 * 3000 + 500},
        {2, 0, true, 3000}, {6, -100, true, 14900},
        {9, 0, false, 0},   {4.5, 0, false, 0},
    };
    for (const Case& c : cases) {
        double level = -1;
        EXPECT_EQ(CDispGlobaFun::CheckFloorInfo(level, c.floor, c.offset), c.found) << c.floor;
        if (c.found) {
            EXPECT_DOUBLE_EQ(level, c.level) << c.floor;
        }
    }
    double level = 0;
    // Floor 8 is the second name in "7/8". Its level is compared with the record the store returns
    // for "8", so the two lookups have to agree.
    EXPECT_TRUE(CDispGlobaFun::CheckFloorInfo(level, 8, 100));
    FloorInfoStruct eighth;
    ASSERT_TRUE(CIFloorData::GetFloorLeves("8", eighth));
    EXPECT_DOUBLE_EQ(level, eighth.m_dLevel + 100);
}

TEST_F(DispGlobaFunFloors, RangesOfEndlessOrUnboundedStoreysAnswerAtOnce) {
    // Each of the first three records once kept the lookup counting for ever.
    SetFloors({{"1,1e12", 3000, 0}, {"1,inf", 3000, 0}, {"-inf,1", 3000, 0}, {"nan,3", 3000, 0}, {"0.5", 4000, 100}});
    struct Case {
        double floor;
        bool found;
        double level;
    };
    // Floor 5e11 is answered from "1,1e12" by multiplying, since counting up storey by storey
    // would take far too long. A range with an infinite or nan end names no floor: -2 would fall
    // in "-inf,1" and 1e13 in "1,inf", yet neither is found.
    const Case cases[] = {
        {5e11, true, (5e11 - 1) * 3000},
        {0.5, true, 100},  // in none of the ranges, named by the last record
        {-2, false, 0},
        {1e13, false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case& c : cases) {
        double level = -1;
        EXPECT_EQ(CDispGlobaFun::CheckFloorInfo(level, c.floor, 0), c.found) << c.floor;
        if (c.found) {
            EXPECT_DOUBLE_EQ(level, c.level) << c.floor;
        }
    }
}

TEST_F(DispGlobaFunFloors, LevelsFromTextsTellWhatIsWrong) {
    SetFloors({{"1", 3000, 0}, {"2", -3000, 3000}});
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    double level = 0;
    // Floor 1 is at level 0, so the offset alone makes the 300.
    EXPECT_TRUE(CDispGlobaFun::GetLevel(level, "F1+300"));
    EXPECT_DOUBLE_EQ(level, 300);
    EXPECT_TRUE(CDispGlobaFun::GetLevel(level, "-450.5"));
    EXPECT_DOUBLE_EQ(level, -450.5);
    // This text is well formed but names no floor, while the next one is malformed; each has its
    // own message.
    EXPECT_FALSE(CDispGlobaFun::GetLevel(level, "F9+0"));
    EXPECT_FALSE(CDispGlobaFun::GetLevel(level, "3.0.0"));
    // More digits than a number holds: no level, the level kept.
    EXPECT_FALSE(CDispGlobaFun::GetLevel(level, CString(std::string(400, '9').c_str())));
    // The floor is good here and only the offset overflows, which refuses the whole text.
    EXPECT_FALSE(CDispGlobaFun::GetLevel(level, CString(("F1+" + std::string(400, '9')).c_str())));
    EXPECT_DOUBLE_EQ(level, -450.5);
    // Beyond any building, plain or above a floor: refused with its own words; the bound
    // itself is a level.
    EXPECT_FALSE(CDispGlobaFun::GetLevel(level, "2000000"));
    // Floor 1 is at 0, so this comes to -1000001, one millimetre past the bound.
    EXPECT_FALSE(CDispGlobaFun::GetLevel(level, "F1-1000001"));
    EXPECT_DOUBLE_EQ(level, -450.5);
    EXPECT_TRUE(CDispGlobaFun::GetLevel(level, "-1000000"));
    EXPECT_DOUBLE_EQ(level, -1000000);
    // The current floor has a negative storey height: its lower edge counts.
    ComPar.CurFloor = "2";
    // Floor 2 runs from 3000 down to 3000 - 3000 = 0, so the offset of 10 gives 10 and not 3010.
    EXPECT_TRUE(CDispGlobaFun::ConverLevel(level, 10));
    EXPECT_DOUBLE_EQ(level, 10);
    ComPar.CurFloor = "none";
    EXPECT_FALSE(CDispGlobaFun::ConverLevel(level, 10));
    // One box for each refused call, in call order: the unknown floor, three unreadable texts, two
    // levels out of range and the unknown current floor. The calls that succeed add none.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"请输入正确的楼层编号!", "请按正确格式输入标高信息!",
                                                       "请按正确格式输入标高信息!", "请按正确格式输入标高信息!",
                                                       "标高超出±1000000mm!", "标高超出±1000000mm!", "楼层信息错误!"}));
    for (const pv::ui::MessageRequest& box : boxes.Requests()) {
        EXPECT_EQ(box.caption, "Parvexsoft");
        EXPECT_EQ(box.type, 0x12030u);
    }
    // ComPar is global and the fixture does not reset it, so the floor chosen here would carry
    // over into later tests.
    ComPar.CurFloor = "";
}

using DispGlobaFunBar = HubProjectTest;

TEST_F(DispGlobaFunBar, CurrentAttributeOnlyWhenTheTreeHasIt) {
    // The bar registers itself when built and unregisters when destroyed, so the calls below read
    // whatever its fields hold at that moment.
    FakeAttributeBar bar;
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);

    // Nothing chosen: quiet when asked to be, and the small kinds are freed on reset.
    EXPECT_EQ(CDispGlobaFun::GetCurAttName(false, true), "");
    EXPECT_EQ(bar.freedSmalls, 1);
    EXPECT_TRUE(boxes.Texts().empty());

    // A name can be chosen in the bar and still be absent from the project's attribute tree; it
    // then counts as no choice and, unlike the quiet call above, brings up a box.
    bar.attName = "钢结构\\柱\\钢柱\\无此构件";
    EXPECT_EQ(CDispGlobaFun::GetCurAttName(true, false), "");
    bar.attName = "钢结构\\柱\\钢柱\\GZ-1";
    EXPECT_EQ(CDispGlobaFun::GetCurAttName(true, true), "钢结构\\柱\\钢柱\\GZ-1");

    // The attribute is valid by now, so the empty system code is the only thing left to fail on.
    EXPECT_FALSE(CDispGlobaFun::IsStateValid());  // no system code
    bar.sysCode = "GJ";
    EXPECT_EQ(CDispGlobaFun::GetCurSysCode(true, true), "钢结构\\GJ");
    // Earlier calls have already freed the small kinds, so the check is on the one release
    // CommandCheck adds and not on the total.
    const int freedBefore = bar.freedSmalls;
    EXPECT_TRUE(CDispGlobaFun::CommandCheck("djbz", "柱", "钢柱,平台柱"));
    EXPECT_EQ(bar.shownBigType, "柱");
    EXPECT_EQ(bar.shownSmallTypes, (std::vector<std::string>{"钢柱", "平台柱"}));
    EXPECT_EQ(bar.freedSmalls, freedBefore + 1);
    // Two boxes in all, for the missing component and the missing system code; CommandCheck passes
    // without one.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"没有定义构件!", "必须先选择系统编号!"}));
}

}  // namespace
