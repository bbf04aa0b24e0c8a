// Seeds for the rule-file harness: the tests' rule with every deal step and a
// supplementary parameter, the same in code page 936 under a declaration that says so,
// a rule with a record without kind, and nameless parameters.
#include <string>

#include "fuzz_support.h"

namespace {

constexpr const char* kDamaged = R"(<?xml version="1.0" encoding="UTF-8"?>
<CALRULE version="1.0">
  <RECORD TYPE=""><ITEM VAL="untyped"/></RECORD>
  <RECORD TYPE="STEEL"><ITEM VAL="H*" DEAL="CAL"/><ITEM VAL="H" DEAL="SPLIT$,$-1"/></RECORD>
  <RECORD><ITEM VAL="ends the reading"/></RECORD>
  <RECORD TYPE="BOLT"><ITEM VAL="-1" DEAL="QUERY$boltgrade"/></RECORD>
  <PARAPOOL><PARA NAME=""/><PARA NAME="H"/></PARAPOOL>
</CALRULE>
)";

constexpr const char* kNameless = R"(<CALRULE version="1.0"><PARAPOOL><PARA/><PARA NAME="H"/><PARA NAME=""/></PARAPOOL><PARAPOOL><PARA/></PARAPOOL></CALRULE>)";

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string plate = pv::fuzz::ReadBytes(PV_RULE_FIXTURES "/plate_and_bolts.xml");
    pv::fuzz::WriteBytes(folder + "/plate-and-bolts.xml", plate);
    pv::fuzz::WriteBytes(folder + "/record-without-kind.xml", kDamaged);
    pv::fuzz::WriteBytes(folder + "/nameless-parameters.xml", kNameless);
    pv::fuzz::WriteBytes(folder + "/code-page-936.xml", pv::fuzz::DeclaredCodePage936(plate));
    return 0;
}
