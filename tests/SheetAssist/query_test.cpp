// Queries over a project's result file: which places a key names, and the rows they
// hand out.

#include <gtest/gtest.h>

#include "PvRuleStore/PvRuleStore.h"
#include "SheetAssist/FaceForRep.h"
#include "model_fixture.h"

namespace pv::test {
namespace {

class SheetAssistQuery : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
        ASSERT_GT(CreateBeam("A1", &steel), 0);
        CStringArray again;
        AddSteelTexts(again, 24, "HN300*150", 6000, 192.0, 1);
        ASSERT_GT(CreateBeam("A2", &again), 0);
        ASSERT_TRUE(CFaceUser::WriteResultFile());
        CFaceUser::Clear();
        query_ = IFaceForRepCreator::GetPtr();
        ASSERT_NE(query_, nullptr);
        ASSERT_TRUE(query_->LoadFile(projectDir_));
    }
    void TearDown() override {
        IFaceForRepCreator::ReleasePtr();
        ModelTest::TearDown();
    }

    IFaceForRep* query_ = nullptr;
};

// Handles of the rows a query appends.
std::vector<std::string> Handles(const CPtrList& rows, int handleField) {
    std::vector<std::string> handles;
    for (POSITION at = rows.GetHeadPosition(); at;) {
        CStringArray fields;
        static_cast<IRecordItem*>(rows.GetNext(at))->GetFields(fields);
        handles.push_back(fields[handleField].str());
    }
    return handles;
}

TEST_F(SheetAssistQuery, KeysNameTheBuildingFloorsAndClasses) {
    struct Case {
        const char* key;
        int result;
        std::vector<std::string> handles;
    };
    const std::vector<std::string> both{"A1", "A2"};
    const Case cases[] = {
        {"", 1, both},
        {"1", 1, both},
        {"1\\梁", 1, both},
        {"1\\梁\\主梁", 1, both},
        {"0", 1, {}},
        {"1\\柱", 1, {}},
        {"1\\梁\\次梁", 1, {}},
        // A place that does not exist gives nothing, never the rows around it.
        {"9", 0, {}},
        {"9\\梁\\主梁", 0, {}},
        {"1\\桁架", 0, {}},
        {"1\\梁\\主梁\\GL-9", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CPtrList rows;
        EXPECT_EQ(query_->Query(c.key, kRepSteelRows, &rows), c.result);
        EXPECT_EQ(Handles(rows, 17), c.handles);
    }
}

TEST_F(SheetAssistQuery, AQueryAgainAppendsTheSameRows) {
    CPtrList rows;
    ASSERT_EQ(query_->Query("", kRepCalcItemRows, &rows), 1);
    ASSERT_EQ(query_->Query("", kRepCalcItemRows, &rows), 1);
    // Weight and surface area of each of the two beams, twice over.
    ASSERT_EQ(rows.GetCount(), 8);
    EXPECT_EQ(rows.GetAt(rows.FindIndex(0)), rows.GetAt(rows.FindIndex(4)));
    CStringArray weight;
    static_cast<IRecordItem*>(rows.GetHead())->GetFields(weight);
    EXPECT_EQ((std::vector<std::string>{weight[3].str(), weight[8].str(), weight[9].str(), weight[10].str()}),
              (std::vector<std::string>{"重量", "192.000", "kg", "192.000"}));

    CPtrList none;
    EXPECT_EQ(query_->Query("", 3, &none), 1);
    EXPECT_EQ(none.GetCount(), 0);
}

// The items of a place follow the project's rules of their kind (read once for all of
// them): weight without surface area here, exposed area not calculated.
TEST_F(SheetAssistQuery, ItemsFollowTheRulesOfTheirKind) {
    CStringArray pairs;
    for (const char* text : {"重量", "1", "外表面积", "0", "外露面积", "0"}) pairs.Add(text);
    ASSERT_TRUE(CFaceSysRule::SetCalItemsSet("钢结构\\梁\\主梁", pairs));
    CPtrList rows;
    ASSERT_EQ(query_->Query("", kRepCalcItemRows, &rows), 1);
    std::vector<std::string> items;
    for (POSITION at = rows.GetHeadPosition(); at;) {
        CStringArray fields;
        static_cast<IRecordItem*>(rows.GetNext(at))->GetFields(fields);
        items.push_back(fields[3].str() + " " + fields[7].str());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"重量 A1", "重量 A2"}));
}

TEST_F(SheetAssistQuery, ReleasingTheQueryObjectUnloadsTheTree) {
    CPtrList rows;
    ASSERT_EQ(query_->Query("1", kRepSteelRows, &rows), 1);
    IFaceForRepCreator::ReleasePtr();
    CObArray floors;
    dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj())->GetChildren(floors);
    EXPECT_EQ(floors.GetSize(), 0);
    // A fresh object answers from a fresh cache.
    query_ = IFaceForRepCreator::GetPtr();
    ASSERT_TRUE(query_->LoadFile(projectDir_));
    CPtrList again;
    EXPECT_EQ(query_->Query("1", kRepSteelRows, &again), 1);
    EXPECT_EQ(Handles(again, 17), (std::vector<std::string>{"A1", "A2"}));
}

}  // namespace
}  // namespace pv::test
