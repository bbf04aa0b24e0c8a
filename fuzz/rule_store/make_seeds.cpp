// Seeds for the rules file harness, written by the rules file's own writer: no rules,
// the three items over two kinds, and names that need escaping.
#include <string>

#include "PvRuleStore/RuleFile.h"
#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::rules::RuleFile rules;
    pv::fuzz::WriteBytes(folder + "/empty.xml", pv::rules::WriteRuleFile(rules));

    rules.items = {{"重量", 1, "按设计图示尺寸以质量计算", "kg"}, {"外表面积", 2, "", "m2"}, {"外露面积", 3, "", "m2"}};
    rules.kinds = {{"钢结构\\梁\\主梁", {"重量", "1", "外表面积", "1", "外露面积", "0"}},
                   {"钢结构\\框架节点\\梁柱节点", {"重量", "1"}}};
    pv::fuzz::WriteBytes(folder + "/two-kinds.xml", pv::rules::WriteRuleFile(rules));

    rules.items = {{"a<b>&\"c\"", 2, "x y", "'m2'"}};
    rules.kinds = {{"钢结构\\<梁>", {"a<b>&\"c\"", "1"}}};
    pv::fuzz::WriteBytes(folder + "/escaped.xml", pv::rules::WriteRuleFile(rules));
    return 0;
}
