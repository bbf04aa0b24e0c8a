#pragma once
// A folder laid out as a wizard's data (GjData/<type>/), rule files written into
// it, a parser per test, and message boxes recorded instead of shown.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CalcRuleReader/CalcRuleReader.h"
#include "temp_dir.h"
#include "win32/message_sink.h"

namespace pv::test {

// The supplementary table every test's data folder starts with: one without entries.
inline constexpr const char* kEmptySupplement = R"(<SUPPLEMENT version="1.0"/>)";

class RuleTest : public ::testing::Test {
protected:
    RuleTest();
    ~RuleTest() override;

    // Writes GjData/楼梯/<name> with the text as it stands; returns its path.
    std::string WriteDataFile(std::string_view name, std::string_view text) const;
    // Writes GjData/SupplementPara.xml (kEmptySupplement until a test writes its own).
    std::string WriteSupplement(std::string_view text) const;
    // A rule file "<CALRULE version=...>body</CALRULE>" read by the test's parser.
    void LoadRule(std::string_view body, std::string_view version = "1.0");
    // A rule file of the fixtures, copied into the data folder and read.
    void LoadRuleFile(const std::string& fixture);

    // The texts one CalRecords call appends to an empty list.
    std::vector<std::string> Rows(int kind);
    std::vector<std::string> Messages() const { return messages_.Texts(); }

    TempDir dir_;
    IComCalRuleParser* parser_ = nullptr;

private:
    ui::RecordingMessageSink messages_;
    ui::ScopedMessageSink installed_{messages_};
};

std::vector<std::string> Texts(const CStringArray& texts);
CStringArray Pairs(std::initializer_list<const char*> texts);

}  // namespace pv::test
