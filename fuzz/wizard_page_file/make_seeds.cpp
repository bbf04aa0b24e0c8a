// Seeds for the page-file harness: the shipped stair's pages, one in code page 936,
// and pages damaged as people damage them: an untyped element before the rule, a type
// no control has, the rule misspelt, the rule's file written Path, a flag neither 0
// nor 1.
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    for (const char* name : {"stringer.xml", "tread.xml", "handrail.xml"})
        pv::fuzz::WriteBytes(folder + "/" + name, pv::fuzz::ReadBytes(PV_STAIR_FOLDER "/" + std::string(name)));
    pv::fuzz::WriteBytes(folder + "/code-page-936.xml",
                         pv::fuzz::DeclaredCodePage936(pv::fuzz::ReadBytes(PV_STAIR_FOLDER "/handrail.xml")));
    pv::fuzz::WriteBytes(
        folder + "/untyped-element.xml",
        R"(<PAGE version="1.0"><UICONFIG><ELEMENT TYPE="SS_PIC" ID="9" PARAVAL="none.GJD"/><ELEMENT ID="2"/>)"
        R"(<ELEMENT TYPE="SS_CHKBOX"/></UICONFIG><CALRULE ISCAL="0" PATH="missing.xml"/></PAGE>)");
    pv::fuzz::WriteBytes(
        folder + "/unknown-type.xml",
        R"(<PAGE version="1.0"><UICONFIG><ELEMENT TYPE="SS_EDIT" PARANAME="N" PARAVAL="15"/>)"
        R"(<ELEMENT TYPE="SS_Edit" PARANAME="W"/><!-- a note --></UICONFIG><CALRULE PATH="r.xml"/></PAGE>)");
    pv::fuzz::WriteBytes(
        folder + "/rule-misspelt.xml",
        R"(<PAGE version="1.0"><UICONFIG><ELEMENT TYPE="SS_EDIT" PARANAME="N" PARAVAL="15"/></UICONFIG>)"
        R"(<CalRule PATH="r.xml"/><CALRULE PATH="r.xml"/><CALRULE PATH="s.xml"/></PAGE>)");
    pv::fuzz::WriteBytes(
        folder + "/rule-path-misspelt.xml",
        R"(<PAGE version="1.0"><UICONFIG><ELEMENT TYPE="SS_EDIT" PARANAME="N" PARAVAL="15"/></UICONFIG>)"
        R"(<CALRULE ISCAL="1" Path="r.xml"/></PAGE>)");
    pv::fuzz::WriteBytes(folder + "/flag-yes.xml",
                         R"(<PAGE version="1.0"><UICONFIG><ELEMENT TYPE="SS_EDIT" PARANAM="N"/></UICONFIG>)"
                         R"(<CALRULE ISCAL="yes" PATH="r.xml"/></PAGE>)");
    return 0;
}
