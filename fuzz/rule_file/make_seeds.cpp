// Seeds for the rule-file harness: the tests' rule with every deal step and a
// supplementary parameter, the same in code page 936 under a declaration that says so,
// a rule with a record without kind, nameless parameters, and the stair's rules as
// they are mistyped: a kind in lower case, items and records misspelt, a deal step
// misspelt, a parameter the pool lacks, steps given arguments they do not take, an
// attribute misspelt.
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

constexpr const char* kNameless =
    R"(<CALRULE version="1.0"><PARAPOOL><PARA/><PARA NAME="H"/><PARA NAME=""/></PARAPOOL><PARAPOOL><PARA/></PARAPOOL></CALRULE>)";

constexpr const char* kMistyped[][2] = {
    {"kind-in-lower-case.xml",
     R"(<CALRULE version="1.0"><RECORD TYPE="Steel"><ITEM VAL="热轧等边角钢"/><ITEM VAL="AS" DEAL="PARAVAL"/></RECORD><PARAPOOL><PARA NAME="AS"/></PARAPOOL></CALRULE>)"},
    {"items-misspelt.xml",
     R"(<CALRULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="钢板"/></RECORD><RECORD TYPE="BOLT"><Item VAL="20" DEAL="QUERY$boltdiam"/></RECORD></CALRULE>)"},
    {"record-misspelt.xml",
     R"(<CALRULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="RS" DEAL="PARAVAL"/></RECORD><Record TYPE="STEEL"><ITEM VAL="RL" DEAL="PARAVAL"/></Record><PARAPOOL><PARA NAME="RS"/><PARA NAME="RL"/></PARAPOOL></CALRULE>)"},
    {"deal-step-misspelt.xml",
     R"(<CALRULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="AS" DEAL="PARAVALUE"/><ITEM VAL="AS" DEAL="$"/></RECORD><PARAPOOL><PARA NAME="AS"/></PARAPOOL></CALRULE>)"},
    {"step-arguments.xml",
     R"(<CALRULE version="1.0"><RECORD TYPE="BOLT"><ITEM VAL="2" DEAL="QUERY$bolttype$2"/><ITEM VAL="1" DEAL="QUERY"/><ITEM VAL="1" DEAL="QUERY$materail"/><ITEM VAL="S" DEAL="SPLIT$*"/></RECORD><PARAPOOL><PARA NAME="S"/></PARAPOOL></CALRULE>)"},
    {"attribute-misspelt.xml",
     R"(<CALRULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="AS" Deal="PARAVAL"/></RECORD><PARAPOOL><PARA NAME="AS"/></PARAPOOL></CALRULE>)"},
    {"parameter-not-in-pool.xml",
     R"(<CALRULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="AS" DEAL="PARAVAL"/><ITEM VAL="N" DEAL="SPLIT$*$0"/></RECORD><PARAPOOL><PARA NAME="n"/></PARAPOOL></CALRULE>)"},
};

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string plate = pv::fuzz::ReadBytes(PV_RULE_FIXTURES "/plate_and_bolts.xml");
    pv::fuzz::WriteBytes(folder + "/plate-and-bolts.xml", plate);
    pv::fuzz::WriteBytes(folder + "/record-without-kind.xml", kDamaged);
    pv::fuzz::WriteBytes(folder + "/nameless-parameters.xml", kNameless);
    pv::fuzz::WriteBytes(folder + "/code-page-936.xml", pv::fuzz::DeclaredCodePage936(plate));
    for (const auto& [name, text] : kMistyped) pv::fuzz::WriteBytes(folder + "/" + name, text);
    return 0;
}
