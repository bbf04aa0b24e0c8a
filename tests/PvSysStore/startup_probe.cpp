// A program that maps the system data library the way the host does and prints
// what it finds, one "name=value" line each; the start-up tests run it with a
// registry and home folder of their own.
#include <cstdio>
#include <string>

#include "CellValues/APFile.h"
#include "PvSysStore/PvSysStore.h"
#include "RateCodeList/CodeList.h"

namespace {

void Print(const char* name, const CString& value) { std::printf("%s=%s\n", name, value.GetString()); }
void Print(const char* name, bool value) { std::printf("%s=%d\n", name, value ? 1 : 0); }

}  // namespace

int main(int argc, char** argv) {
    // The code-list entry to look up, if any.
    const CString rateBookPath = argc > 1 ? argv[1] : "";

    Print("sysdir", CISysdata::GetPVSysDir());
    Print("version", CISysdata::GetPVVersion());
    Print("template", CString(APFile::GetTemplateFile()));
    Print("ratebook", CDecode_list::Get_code(rateBookPath));

    const bool comParBuilt = ComPar.QdDeMode == 0 && ComPar.QdCode.IsEmpty() && ComPar.CurFloor.IsEmpty() &&
                             ComPar.OutLevel == 0.0 && ComPar.NaturalLevel == 0.0;
    Print("compar", comParBuilt);

    CStringArray texts;
    Print("sysatt", CISysAtt::GetSubNodeNames("钢结构", texts));
    Print("kind", CISysDetail::IsDetail("钢结构\\梁\\主梁"));
    Print("defcolor", CString(std::to_string(CISysDetail::GetDefColor("钢结构\\梁\\主梁"))));
    Print("options", CISysOptions::GetCalRuleInfo(0) != nullptr);
    Print("display", CIAttDispSet::GetTipDispState("钢结构\\梁\\主梁", texts));
    Print("displaysave", CIAttDispSet::Save());
    ToolMenuFoldList folds;
    Print("toolmenu", CIToolMenuData::GetAllFold("", folds));
    Print("rename", CIReName::GetUpDetail("钢结构\\梁\\主梁", texts));
    return 0;
}
