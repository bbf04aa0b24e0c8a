/*
 * Drives one parser per test through real files: a rule text is written to disk, its path handed
 * over, then parsed, and the resulting rows come back as standard strings that matchers can
 * compare.
 */
#include "rule_fixture.h"

#include <filesystem>

namespace pv::test {

RuleTest::RuleTest() : parser_(ICalcRuleReaderCreator::CreatePtr()) {
    std::filesystem::create_directories(dir_.path() / "GjData" / "楼梯");
    // The table sits one level above the rule's folder because the parser derives its path from
    // the rule's: GjData/楼梯/rule.xml leads to GjData/SupplementPara.xml.
    WriteSupplement(kEmptySupplement);
}

// Runs before the members are destroyed, so the recording sink is still installed while the parser
// is released.
RuleTest::~RuleTest() { ICalcRuleReaderCreator::ReleasePtr(parser_); }

std::string RuleTest::WriteDataFile(std::string_view name, std::string_view text) const {
    return dir_.Write("GjData/楼梯/" + std::string(name), text);
}

std::string RuleTest::WriteSupplement(std::string_view text) const {
    return dir_.Write("GjData/SupplementPara.xml", text);
}

void RuleTest::LoadRule(std::string_view body, std::string_view version) {
    // The body goes in unescaped, so a test can pass several records, a pool or malformed markup.
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CALRULE version=\"" + std::string(version) +
                             "\">" + std::string(body) + "</CALRULE>\n";
    parser_->SetRuleFile(WriteDataFile("rule.xml", text).c_str());
    parser_->ParseRule();
}

void RuleTest::LoadRuleFile(const std::string& fixture) {
    parser_->SetRuleFile(WriteDataFile("rule.xml", TempDir::Read(fixture)).c_str());
    parser_->ParseRule();
}

std::vector<std::string> RuleTest::Rows(int kind) {
    CStringArray rows;
    parser_->CalRecords(kind, &rows);
    return Texts(rows);
}

// Names and values alternate, but an odd count is kept as it stands: {"H", "300", "B"} ends in a
// name without value.
CStringArray Pairs(std::initializer_list<const char*> texts) {
    CStringArray pairs;
    for (const char* text : texts) pairs.Add(text);
    return pairs;
}

std::vector<std::string> Texts(const CStringArray& texts) {
    std::vector<std::string> result;
    for (const CString& text : texts) result.push_back(text.str());
    return result;
}

}  // namespace pv::test
