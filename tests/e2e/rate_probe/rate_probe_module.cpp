// A module of one probe command that prices the calculated components as a module of
// another trade would: RATES opens the project's rate book through the code list,
// then, for every calculated component of the component tree, prints its quantities,
// the bill items of its component kind with the rates the book links to each, and
// the rate items the kind carries under each bill item as the book knows them.
#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "PvSysStore/ComPar.h"
#include "PvSysStore/SysData.h"
#include "PvTableLink/CalItemTable.h"
#include "RateCodeList/CodeList.h"
#include "aced/command_stack.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "pvquotainfo/DekDbInfo.h"

namespace {

constexpr const char* kGroup = "RATE_PROBE";

// Opens the rate book the code list gives for the project's rate book code.
bool OpenProjectRateBook() {
    CStringArray entry;  // code, name, path relative to the system folder
    COut::Get_one_log(ComPar.DeCode, entry);
    if (entry.GetSize() < 3) {
        acutPrintf("The code list has no rate book \"%s\".\n", ComPar.DeCode.GetString());
        return false;
    }
    acutPrintf("Rate book %s (%s): %s\n", entry[0].GetString(), entry[1].GetString(), entry[2].GetString());
    return IDekDbInfo::InitDekDb(CISysdata::GetPVSysDir() + "\\" + entry[2]) == 1;
}

void PrintBillRow(const CCalItemRecord& bill) {
    CStringArray linked;  // rate number, name, number, name, ...
    IDekDbInfo::GetCorrespondDeInfo(bill.qdCode, linked);
    acutPrintf("  bill %s %s (%s); the book links %d rate(s)", bill.qdCode.GetString(), bill.qdName.GetString(),
               bill.qdUnit.GetString(), static_cast<int>(linked.GetSize() / 2));
    for (INT_PTR at = 0; at + 1 < linked.GetSize(); at += 2)
        acutPrintf("%s %s %s", at == 0 ? ":" : ",", linked[at].GetString(), linked[at + 1].GetString());
    acutPrintf("\n");
}

void PrintRateRow(const CCalItemRecord& rate) {
    DeInfoStruct found;
    const bool read = IDekDbInfo::GetDeInfo(rate.deNumber, found);
    acutPrintf("    rate %s %s (%s): ", rate.deNumber.GetString(), rate.deName.GetString(), rate.deUnit.GetString());
    if (read && found.index == rate.deNumber)
        acutPrintf("in the book as %s (%s)\n", found.name.GetString(), found.danwei.GetString());
    else
        acutPrintf("not in the book\n");
}

// The bill and rate rows of the component kind, read from the attribute store.
void PrintBillsAndRates(const CString& attName) {
    CCalItemTable* table = CFaceTableMng::AddTableByPath(attName, "");
    if (!table || table->GetRowCount() == 0) {
        acutPrintf("  no bill items\n");
        return;
    }
    Iterator<CCalItemRecord*>* rows = table->CreateIterator();
    for (rows->First(); !rows->IsDone(); rows->Next()) {
        const CCalItemRecord& row = *rows->CurrentItem();
        if (row.isQdRow)
            PrintBillRow(row);
        else
            PrintRateRow(row);
    }
    delete rows;
}

void PrintComponent(const CString& floor, const MEMBERMODEL::IObBase& node, const MEMBERMODEL::IComponent& component) {
    CStringArray handles;
    component.GetPicHandle(&handles);
    acutPrintf("Floor %s: %s %s, %d piece(s), handles", floor.GetString(), node.GetName().GetString(),
               component.GetAttName().GetString(), component.GetPieceCount());
    for (const CString& handle : handles) acutPrintf(" %s", handle.GetString());
    acutPrintf("\n");
    CObArray children;
    node.GetChildren(children);
    for (CObject* child : children)
        if (auto* item = dynamic_cast<MEMBERMODEL::ICalItemRes*>(child))
            acutPrintf("  %s = %.3f %s each\n", item->GetCalItem().GetString(), item->GetQuantity(),
                       item->GetUnit().GetString());
    PrintBillsAndRates(component.GetAttName());
}

void Walk(const MEMBERMODEL::IObBase& node, CString floor) {
    if (node.GetKind() == PV_FLOOR) floor = node.GetName();
    const auto* component = dynamic_cast<const MEMBERMODEL::IComponent*>(&node);
    if (component && component->IsGraphic()) {
        PrintComponent(floor, node, *component);
        return;
    }
    CObArray children;
    node.GetChildren(children);
    for (CObject* child : children)
        if (auto* childNode = dynamic_cast<MEMBERMODEL::IObBase*>(child)) Walk(*childNode, floor);
}

void PriceComponents() {
    if (!OpenProjectRateBook()) return;
    if (auto* building = dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj())) Walk(*building, "");
    CFaceTableMng::Clear();
    IDekDbInfo::ReleaseAll();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        acedRegCmds->addCommand(kGroup, "RATES", "RATES", ACRX_CMD_MODAL, PriceComponents);
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
