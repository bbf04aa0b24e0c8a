/*
 * Builds small steel section catalogues through the section manager and saves each as a project's
 * "SectionFile.sf". The helpers add welded types to the manager's one shared catalogue, so
 * loading, filling, saving and clearing must run in that order. One flag adds the user's sizes;
 * the order of the calls sets where the types stand.
 */
#include "welded_catalogue.h"

#include "ShareFacts/ComData.h"
#include "fuzz_catalogue.h"
#include "fuzz_support.h"

namespace pv::fuzz {
namespace {

void WeldedH(const PvSecTypeID& node, bool userSizes) {
    PvSteelSecType* type = AddSectionType(node, kSecWeldedH, "普通焊接H型钢", "WH");
    type->InsertParam("H", "高度", true);
    type->InsertParam("B", "宽度", true);
    AddSectionSize(*type, "WH300x200x6x8", {{"H", 300}, {"B", 200}});
    // The user's size follows the stock one and matches none in the system copy: 1234 and 321 go
    // in as H and B, while 9 and 15 appear in the name alone.
    if (userSizes) AddSectionSize(*type, "WH1234x321x9x15", {{"H", 1234}, {"B", 321}});
}

void WeldedTube(const PvSecTypeID& node, bool userSizes) {
    PvSteelSecType* type = AddSectionType(node, kSecWeldedThinTube, "焊接薄壁钢管", "D");
    type->InsertParam("D", "外径", true);
    AddSectionSize(*type, "D89x3", {{"D", 89}});
    if (userSizes) AddSectionSize(*type, "D1017x11", {{"D", 1017}});
}

// The cruciform type gets no user size, so it is the same in every catalogue; the box gains
// 777x555 when asked.
void RootTypes(bool userSizes) {
    PvSteelSecType* cross = AddSectionType(PvSecTypeID(), kSecCruciform, "十字形截面", "SZ");
    AddSectionSize(*cross, "SZ400x200", {{"H", 400}, {"B", 200}});
    PvSteelSecType* box = AddSectionType(PvSecTypeID(), kSecWeldedBox, "焊接箱形截面", "B");
    AddSectionSize(*box, "B400x400x12", {{"H", 400}, {"B", 400}});
    if (userSizes) AddSectionSize(*box, "B777x555x20", {{"H", 777}, {"B", 555}});
}

}  // namespace

void WriteWeldedCatalogue(const std::string& folder, WeldedCatalogue which) {
    // This setting outlasts the call, so a caller that works in another folder must set its own
    // afterwards.
    CComData::SetComParPrjDir(folder.c_str());
    // A file left by an earlier call into the same folder would otherwise be loaded and added to.
    if (Exists(folder + "/SectionFile.sf")) Remove(folder + "/SectionFile.sf");
    PvSteelSecMgr::Load();  // no file: an empty catalogue, loaded
    const bool user = which != WeldedCatalogue::kSystem;
    if (which == WeldedCatalogue::kShuffled) {
        // The groups in the other order, the welded types after a rolled one.
        const PvSecTypeID tubes = AddSectionNode("钢管");
        AddSectionType(tubes, kSecSeamlessTube, "热轧无缝钢管", "D");
        WeldedTube(tubes, user);
        const PvSecTypeID h = AddSectionNode("H型钢");
        WeldedH(h, user);
        AddSectionType(PvSecTypeID(), kSecRolledI, "热轧普通工字钢", "I");
        RootTypes(user);
    } else {
        RootTypes(user);
        AddSectionType(PvSecTypeID(), kSecRolledI, "热轧普通工字钢", "I");
        const PvSecTypeID h = AddSectionNode("H型钢");
        WeldedH(h, user);
        AddSectionType(h, kSecWeldedLightH, "焊接轻型H型钢", "Q");
        AddSectionType(h, kSecRolledHWide, "热轧H型钢（宽翼缘）", "HW");
        const PvSecTypeID tubes = AddSectionNode("钢管");
        WeldedTube(tubes, user);
        AddSectionType(tubes, kSecSeamlessTube, "热轧无缝钢管", "D");
        AddSectionNode("角钢");
    }
    Require(PvSteelSecMgr::Save(), "cannot save the catalogue in " + folder);
    PvSteelSecMgr::Clear(nullptr);
}

}  // namespace pv::fuzz
