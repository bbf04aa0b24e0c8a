// Rules files: a file that reads is written back and reads again to the same rules, and
// the written bytes are stable; a file that does not read leaves the rules as they were.
#include <cstdint>
#include <string>

#include "PvRuleStore/RuleFile.h"
#include "fuzz_support.h"

namespace {

using pv::rules::RuleFile;

bool SameRules(const RuleFile& a, const RuleFile& b) {
    if (a.items.size() != b.items.size() || a.kinds.size() != b.kinds.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        const RuleCodeStruct &x = a.items[i], &y = b.items[i];
        if (x.name != y.name || x.kind != y.kind || x.rule != y.rule || x.unit != y.unit) return false;
    }
    for (std::size_t i = 0; i < a.kinds.size(); ++i)
        if (a.kinds[i].kindPath != b.kinds[i].kindPath || a.kinds[i].pairs != b.kinds[i].pairs) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(pv::fuzz::AsText(data, size));
    RuleFile rules;
    rules.items.push_back({"kept", 1, "", "kg"});
    std::string error;
    if (!pv::rules::ParseRuleFile(input, rules, error)) {
        pv::fuzz::Require(!error.empty(), "a refused file has a reason");
        pv::fuzz::Require(rules.items.size() == 1 && rules.items[0].name == "kept" && rules.kinds.empty(),
                          "a refused file leaves the rules as they were");
        return 0;
    }
    const std::string written = pv::rules::WriteRuleFile(rules);
    RuleFile reread;
    pv::fuzz::Require(pv::rules::ParseRuleFile(written, reread, error), "a written file reads back: " + error);
    pv::fuzz::Require(SameRules(rules, reread), "a written file reads back to the same rules");
    pv::fuzz::RequireSame(written, pv::rules::WriteRuleFile(reread), "a written file is written again unchanged");
    return 0;
}
