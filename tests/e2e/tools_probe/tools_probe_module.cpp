// A module of probe commands for the selection, layer and search tools: it places
// section bars of attribute names, lists the members with their layers and
// highlights, and runs the member selection with settings from the script.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "PvAttribPlus/ObjectAtt.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvBaseTools/SpecialSelect.h"
#include "PvBaseTools/TjSpecialSelect.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/LayerView.h"
#include "ScratchStore/SearchData.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"
#include "mfc/control_bar.h"
#include "win32/paths.h"
#include "win32/profile.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/extents.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/result_codes.h"
#include "../probe_sections.h"

namespace {

// Shared by the addCommand calls and by removeGroup at unload, so a command added under another
// name would stay registered after its code has gone.
constexpr const char* kGroup = "TOOLSPROBE";

void placeMember() {
    char name[256] = {};
    int kind = 0;
    ads_point a, b;
    // The flag 1 lets the attribute name contain spaces, so only Enter ends it. With 0 a space
    // would end the reply. The prompts stop at the first one that fails, before a bar exists.
    if (acedGetString(1, "\nAttribute name: ", name, sizeof name) != RTNORM ||
        acedGetInt("\nKind: ", &kind) != RTNORM || acedGetPoint(nullptr, "\nStart: ", a) != RTNORM ||
        acedGetPoint(a, "\nEnd: ", b) != RTNORM) {
        return;
    }
    const AcGePoint3d start(a[0], a[1], a[2]), end(b[0], b[1], b[2]);
    auto* bar = new PvProfiledBar();
    // The section the project's attribute names; a name the project does not know
    // (or no project) gets HN400*200 and is kept as it is.
    bar->PvSteelData::SetAttName(name);
    // Comes before the test of the section ID, so that the test sees what the attribute name has
    // brought and the fallback fills in only where that gave no valid section.
    bar->Update();
    if (!bar->GetSectionID().IsValidId()) {
        PvSectionID section;
        // The bar is not in the drawing yet, so this exit and the one after a failed add must both
        // delete it.
        if (!probe::ProbeSection(section)) {
            delete bar;
            acutPrintf("no section for the member\n");
            return;
        }
        bar->SetSectionID(section);
    }
    bar->SetKind(static_cast<Object::Kind>(kind));
    auto* pos = new ObjXBLIPos();
    // The two picked points become the path the bar follows. listMembers reads it back through
    // GetCurveClone and prints its ends, which lets a script compare them with what it typed.
    const AcDbLine path(start, end);
    pos->SetCurve(&path);
    bar->SetObjectPos(pos);
    // The layer is looked up from the attribute name. An empty answer leaves the bar's layer
    // alone, and the closing message then shows "" as the layer, which means that none was set
    // here.
    const CString layer = CPVLayerFun::GetLayerByObjName(name, "", true, 0);
    if (!layer.IsEmpty()) bar->setLayer(layer);
    AcDbObjectId id;
    if (addToModelSpace(id, bar) != Acad::eOk) {
        delete bar;
        acutPrintf("member not added\n");
        return;
    }
    acutPrintf("member %s on \"%s\"\n", id.handle().asciiText().c_str(), layer.GetString());
}

void listMembers() {
    AcDbBlockTableRecord* space = nullptr;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
    // The IDs are taken as a list of their own so that model space can be closed before the
    // entities are opened one by one.
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        // An entity that does not open gets no line, so the list can be shorter than model space.
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        ACHAR* layer = entity->layer();
        // Null for an entity that is not a steel member, which is then listed with "-" for its
        // name. This is a second view of the same open object, so closing the entity ends the use
        // of both.
        const PvSteelData* steel = PvSteelData::cast(entity);
        acutPrintf("%s \"%s\" on \"%s\"%s%s", id.handle().asciiText().c_str(),
                   steel ? steel->GetAttName().GetString() : "-", layer, entity->isHighlighted() ? " highlighted" : "",
                   entity->visibility() == AcDb::kInvisible ? " invisible" : "");
        // Null passes down the chain: no steel data gives no position, and no position gives no
        // path. Such an entity keeps its basic line, and the kind and path are left out.
        const auto* pos = steel ? dynamic_cast<const ObjProfilePos*>(steel->GetObjectPos()) : nullptr;
        // The curve is a copy that the caller has to free. The unique_ptr does so when the if
        // statement ends, whether or not there was a path to print.
        if (const std::unique_ptr<AcDbLine> path(pos ? pos->GetCurveClone() : nullptr); path) {
            acutPrintf(" kind %d path %g,%g -> %g,%g", static_cast<int>(steel->GetKind()), path->startPoint().x,
                       path->startPoint().y, path->endPoint().x, path->endPoint().y);
        }
        // Ends the line for both cases, as the pieces printed above carry no line break.
        acutPrintf("\n");
        acutDelString(layer);
        entity->close();
    }
}

void listLayers() {
    AcDbLayerTable* table = nullptr;
    if (acdbHostApplicationServices()->workingDatabase()->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbLayerTableIterator* it = nullptr;
    // The iterator belongs to the caller, so it is deleted below, while the table it walks is
    // still open.
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbLayerTableRecord* record = nullptr;
        // Stepping sits in the loop header, so skipping a record that does not open still moves on
        // to the next one.
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        acutPrintf("layer \"%s\" colour %d%s\n", record->name().c_str(), record->color().colorIndex(),
                   record->isOff() ? " off" : "");
        record->close();
    }
    delete it;
    table->close();
}

CString modeMacro() {
    // The string that comes back in the result buffer is the caller's to free. It is copied into
    // text first, because the buffer's pointer is dead after acutDelString. A failed read returns
    // an empty string, which prints just like an empty status.
    resbuf value;
    if (acedGetVar("MODEMACRO", &value) != RTNORM) return CString();
    CString text(value.resval.rstring);
    acutDelString(value.resval.rstring);
    return text;
}

// Runs a selection: kind, maximum, style bits, user keywords, error prompt, detail indexes.
template <typename Select>
void runSelection() {
    // The replies are all read before the selection object is built, so a cancelled prompt ends
    // the command without having started a selection.
    int kind = -1, maximum = 0, style = 0;
    char keywords[256] = {}, error[256] = {}, details[256] = {};
    if (acedGetInt("\nKind: ", &kind) != RTNORM || acedGetInt("\nMaximum: ", &maximum) != RTNORM ||
        acedGetInt("\nStyle: ", &style) != RTNORM ||
        acedGetString(1, "\nKeywords: ", keywords, sizeof keywords) != RTNORM ||
        acedGetString(1, "\nError prompt: ", error, sizeof error) != RTNORM ||
        acedGetString(1, "\nDetail indexes: ", details, sizeof details) != RTNORM) {
        return;
    }
    {
        // The inner block sets how long the selection lives. Status and members are printed once
        // inside it and once after it, so a difference between the two outputs shows what the end
        // of the object changed, such as highlights or the status text. Moving the second printing
        // inside would lose that comparison.
        Select select(kind, nullptr, 0.0, maximum);
        // The settings have to be in place before doIt, which runs the selection.
        select.SetSelStyle(style);
        select.SetUserKeyWord(keywords);
        select.SetErrorPrompt(error);
        // An empty reply skips the call altogether, so a script can also run the selection with
        // its detail index never set.
        if (*details != '\0') select.SetDetailIndex(details);
        select.SetPrompt("\n选择构件:");
        const int result = select.doIt();
        acutPrintf("\nresult %d kind %d", result, select.GetKind());
        // Decided at compile time: for SpecialSelect1 the two calls are dropped and need not exist
        // in that class. A plain if would have to compile them for both types.
        if constexpr (std::is_same_v<Select, SpecialSelect>) {
            acutPrintf(" cancelled %d entered %d", select.IfUserCancel() ? 1 : 0, select.IfEntered() ? 1 : 0);
        }
        acutPrintf(" keyword \"%s\"\nselected:", select.GetUserKeyWord().GetString());
        const AcDbObjectIdArray ids = select.GetObjIdArray();
        for (int i = 0; i < ids.length(); ++i) acutPrintf(" %s", ids[i].handle().asciiText().c_str());
        acutPrintf("\nstatus \"%s\"\n", modeMacro().GetString());
        listMembers();
    }
    // The selection object is gone by now, so this is the state it leaves behind.
    acutPrintf("status after \"%s\"\n", modeMacro().GetString());
    listMembers();
}

// Prints the detail index of a detail path, for the selection's detail lists.
void detailIndex() {
    char path[256] = {};
    if (acedGetString(1, "\nDetail path: ", path, sizeof path) != RTNORM) return;
    acutPrintf("detail index \"%s\"\n", CIObjectAtt::getDetailIndexPath(path).GetString());
}

// Runs the decoration selection: kind, maximum, choice character.
void runDecorationSelection() {
    int kind = -1, maximum = 0;
    char choice[8] = {};
    if (acedGetInt("\nKind: ", &kind) != RTNORM || acedGetInt("\nMaximum: ", &maximum) != RTNORM ||
        acedGetString(0, "\nChoice: ", choice, sizeof choice) != RTNORM) {
        return;
    }
    {
        TjSpecialSelect select(kind, nullptr, 0.0, maximum);
        // Only the first character of the reply counts. The buffer starts zeroed, so an empty
        // reply passes the null character.
        select.setCharChoice(choice[0]);
        const bool result = select.doIt();
        // The yes-or-no answers are turned into 1 and 0 for the %d fields, which keeps the output
        // easy for a script to match.
        acutPrintf("result %d kind %d cancelled %d choice %d\nselected:", result ? 1 : 0, select.GetKind(),
                   select.IfUserCancelSelect() ? 1 : 0, select.isCharChoiceOk() ? 1 : 0);
        const AcDbObjectIdArray ids = select.GetObjIdArray();
        for (int i = 0; i < ids.length(); ++i) acutPrintf(" %s", ids[i].handle().asciiText().c_str());
        acutPrintf("\nstatus \"%s\"\n", modeMacro().GetString());
        listMembers();
    }
    // Read after the selection object has ended, as in runSelection, but here only the status text
    // is printed again and not the members.
    acutPrintf("status after \"%s\"\n", modeMacro().GetString());
}

void countByName() {
    char name[256] = {};
    if (acedGetString(1, "\nName: ", name, sizeof name) != RTNORM) return;
    // The count is asked of a freshly built selection without running doIt, so the command prompts
    // for the name alone.
    SpecialSelect select;
    acutPrintf("count %d\n", select.GetNumByName(name));
}

// Writes the project's exchange file as the component manager does: one handle, name
// and kind a line ("A GZ1 钢结构\柱"), until an empty line.
void writeLookupFile() {
    CStringArray lookup;
    for (;;) {
        char line[256] = {};
        // A cancelled prompt ends the input just as an empty line does, and the file is still
        // written with the lines given up to then.
        if (acedGetString(1, "\nHandle name kind: ", line, sizeof line) != RTNORM || *line == '\0') break;
        CStringArray words;
        CGlobl_Fun::StrToStrAry(line, " ", words);
        // The words go into one flat list with no mark between lines: "A GZ1 钢结构\柱" adds three
        // entries and a second such line makes six. Position alone tells handle, name and kind
        // apart, so a space inside a name would shift what follows.
        for (int i = 0; i < words.GetSize(); ++i) lookup.Add(words[i]);
    }
    const CString path = CComData::GetComParPrjDir() + "\\TempFile.xml";
    acutPrintf("%s\n", CAdd_SearchData::Add_Data(path, "", lookup, CStringArray()) ? "written" : "not written");
}

void hideMember() {
    ads_name picked;
    ads_point point;
    AcDbObjectId id;
    // The picked name is valid for this session's calls only and is turned into an object ID,
    // which is what opening the entity needs.
    if (acedEntSel("\nHide: ", picked, point) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk) return;
    AcDbEntity* entity = nullptr;
    // Changing the visibility needs write access. listMembers then marks the entity as invisible.
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->setVisibility(AcDb::kInvisible);
    entity->close();
}

// One place for the path, so that the printing and the removal in driveBar work on the same file.
CString SettingsFile() { return CISysdata::GetPVSysDir() + "\\sysoption.ini"; }

// The bars' settings: "ini" prints [PartBar] Show of the display-control bar,
// "resultini" [ResultBar] Show of the check bar, "clearini" removes the file. Scripts act on the bar itself with "@window 构件显示控制 ...".
void driveBar() {
    char line[256] = {};
    if (acedGetString(1, "\nBar: ", line, sizeof line) != RTNORM) return;
    // Held as a string so that the comparisons below look at the text and not at addresses. A
    // reply that matches none of them does nothing, which lets DIMALIGNED use this function just
    // to wait for input.
    const std::string action = line;
    if (action == "ini" || action == "resultini") {
        const char* section = action == "ini" ? "PartBar" : "ResultBar";
        char value[16] = {};
        // "(none)" comes back when the file, section or key is missing, so a script can tell a
        // missing setting from one that is there, such as 0.
        GetPrivateProfileString(section, "Show", "(none)", value, sizeof value, SettingsFile());
        acutPrintf("[%s] Show=%s\n", section, value);
        return;
    }
    if (action == "clearini") {
        // std::remove needs the native form of the path, whereas the profile call above takes the
        // one with backslashes. The result is not looked at, so clearing a file that is already
        // gone passes quietly.
        std::remove(pv::path::ToNative(SettingsFile().view()).c_str());
        return;
    }
}

// Unloads a module by its file name, as the user's unload command does, so that a
// script sees what the module leaves behind.
void unloadModule() {
    char name[256] = {};
    if (acedGetString(1, "\nModule: ", name, sizeof name) != RTNORM) return;
    // Prints on failure only, so no message from here means that the module was unloaded.
    if (!acrxDynamicLinker->unloadModule(name, true)) acutPrintf("%s not unloaded\n", name);
}

}  // namespace

// The host looks this function up by its plain name, hence the C linkage and the default
// visibility.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        // Without the unlock the module would stay loaded until the host closes.
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        acedRegCmds->addCommand(kGroup, "PVMEMBER", "PVMEMBER", ACRX_CMD_MODAL, placeMember);
        acedRegCmds->addCommand(kGroup, "PVLIST", "PVLIST", ACRX_CMD_MODAL, listMembers);
        acedRegCmds->addCommand(kGroup, "PVLAYERS", "PVLAYERS", ACRX_CMD_MODAL, listLayers);
        // Both selection commands share one template, and each type named here makes its own
        // function. A new selection class with the same calls needs only another line like this.
        acedRegCmds->addCommand(kGroup, "PVSELECT", "PVSELECT", ACRX_CMD_MODAL, runSelection<SpecialSelect>);
        acedRegCmds->addCommand(kGroup, "PVSELECT1", "PVSELECT1", ACRX_CMD_MODAL, runSelection<SpecialSelect1>);
        acedRegCmds->addCommand(kGroup, "PVCOUNT", "PVCOUNT", ACRX_CMD_MODAL, countByName);
        acedRegCmds->addCommand(kGroup, "PVTJSELECT", "PVTJSELECT", ACRX_CMD_MODAL, runDecorationSelection);
        acedRegCmds->addCommand(kGroup, "PVDETAILINDEX", "PVDETAILINDEX", ACRX_CMD_MODAL, detailIndex);
        acedRegCmds->addCommand(kGroup, "PVLOOKUPFILE", "PVLOOKUPFILE", ACRX_CMD_MODAL, writeLookupFile);
        acedRegCmds->addCommand(kGroup, "PVHIDE", "PVHIDE", ACRX_CMD_MODAL, hideMember);
        acedRegCmds->addCommand(kGroup, "PVBAR", "PVBAR", ACRX_CMD_MODAL, driveBar);
        acedRegCmds->addCommand(kGroup, "PVUNLOAD", "PVUNLOAD", ACRX_CMD_MODAL, unloadModule);
        // A command the bar knows: it ignores clicks while this one waits for input.
        acedRegCmds->addCommand(kGroup, "DIMALIGNED", "DIMALIGNED", ACRX_CMD_MODAL, driveBar);
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
