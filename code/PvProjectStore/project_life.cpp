// The project life cycle: close, new, open, save and the packed equipment gallery.

#include <cstdlib>

#include "CustomDefs/CustomDefs.h"
#include "PackWrap/PackWrap.h"
#include "PvAttribStore/AttData.h"
#include "PvDetailData/EquipmentData.h"
#include "PvProfiles/SectionDialogs.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/ModelHooks.h"
#include "PvProjectStore/Project.h"
#include "PvRuleStore/PvRuleStore.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"
#include "mfc/app.h"
#include "mfc/archive.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"
#include "msxml/msxml.h"
#include "project_document.h"
#include "project_files.h"
#include "win32/files.h"
#include "win32/paths.h"
#include "win32/profile.h"

using namespace pv::project;

namespace {

constexpr int kDataVersion = 16;

ProjectDocument& Document() { return ProjectDocument::Get(); }

CString SysFile(const char* name) { return JoinPath(CISysdata::GetPVSysDir(), name); }

// The data version the file declares (the root element's "Version", any letter
// case); `version` keeps its value when the file declares none.
void ProbeDataVersion(const CString& path, int& version) {
    const MSXML2::IXMLDOMDocumentPtr probe = MSXML2::CreateDOMDocument();
    if (!probe || !probe->load(path.view())) return;
    const MSXML2::IXMLDOMNodePtr root = probe->selectSingleNode("工程数据");
    if (!root) return;
    if (const MSXML2::IXMLDOMNamedNodeMapPtr attributes = root->attributes()) {
        for (long at = 0; at < attributes->length(); ++at) {
            const MSXML2::IXMLDOMNodePtr attribute = attributes->item(at);
            if (attribute && CString(attribute->nodeName()).CompareNoCase("Version") == 0)
                version = static_cast<int>(std::atol(attribute->nodeValue().c_str()));
        }
    }
    if (version <= 12)
        WritePrivateProfileStringA("CADVERSION", "SysCodeNeedRefresh", "1",
                                   JoinPath(CString(pv::path::Folder(path.view())), "version.ini"));
}

// Every item of every speciality gets a fresh index, in order.
void RenumberSystemCodes() {
    CSysCodeNode* codes = Document().FindCodeNode("系统编号");
    if (!codes) return;
    pv::xmlstore::ForEachChildOf<CSysCodeSpec>(*codes, [](CSysCodeSpec& spec) {
        pv::xmlstore::ForEachChildOf<CSysCodeItem>(spec, [](CSysCodeItem& item) { item.SetNodeIndex("0"); });
        pv::xmlstore::ForEachChildOf<CSysCodeItem>(spec, [&spec](CSysCodeItem& item) {
            item.SetNodeIndex(spec.GetUniqueIndex());
        });
    });
}

void ReadUserDefinitions(const CString& folder) {
    CFile file;
    if (!file.Open(JoinPath(folder, "userdef.dat"), CFile::modeRead)) return;
    try {
        CArchive archive(&file, CArchive::load, 4096);
        CFaceUserDef::Serialize(archive);
    } catch (const CException&) {
        // A damaged file leaves the definitions held as they were.
    }
}

void UnpackEquipment(const CString& folder) {
    const CString equipment = CIProject::GetCurEquioDir();
    if (equipment.IsEmpty()) return;
    pv::packwrap::RemoveFolder(equipment);
    const CString packed = JoinPath(folder, "equipment.Zpf");
    CFile file;
    if (file.Open(packed, CFile::modeRead) && file.GetLength() > 0) {
        file.Close();
        CPvAzZip::PvAzUnZip(packed, equipment);
    }
    CopyFileA(packed, JoinPath(folder, "equipment_op.Zpfbak"), FALSE);
}

void ChooseCurrentFloor() {
    if (!ComPar.CurFloor.IsEmpty()) return;
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    for (const FloorItemInfo* floor : floors)
        if (floor->m_strName == "1") ComPar.CurFloor = floor->m_strName;
    if (ComPar.CurFloor.IsEmpty() && !floors.IsEmpty()) ComPar.CurFloor = floors[floors.GetSize() - 1]->m_strName;
}

// Loads the section catalogue the data version calls for. The catalogue of the
// project opened before is dropped first, so it can never answer for this one.
bool LoadCatalogue(const CString& folder, int dataVersion) {
    PvSteelSecMgr::Clear(nullptr);
    try {
        if (dataVersion >= kDataVersion) {
            // Loading opens the file for writing too: a missing catalogue would be
            // created empty.
            CFile file;
            if (!file.Open(JoinPath(folder, "SectionFile.sf"), CFile::modeRead) || file.GetLength() == 0) return false;
            file.Close();
            if (PvSteelSecMgr::Load()) return true;
            // A damaged catalogue is said so; the project does not open over it.
            if (const CString error = PvSteelSecMgr::GetLoadError(); !error.IsEmpty()) Warn(error);
            return false;
        }
        if (dataVersion == 15) {
            if (PvSteelSecMgr::Load1()) return true;
            Warn("升级截面库失败");
            return false;
        }
        return true;
    } catch (const CException&) {
        return false;
    }
}

// Nothing of the project stays current: no path, no project folder, no catalogue.
void ForgetCurrentProject() {
    Document().currentPath.Empty();
    CComData::SetComParPrjDir(CString());
    CComData::SetPrjName(CString());
    PvSteelSecMgr::Clear(nullptr);
}

// Ends a failed open.
bool FailOpen() {
    ForgetCurrentProject();
    return false;
}

bool OpenProject(const CString& path, bool loadAll, bool closeAndCheck);

void CloseProject() {
    ProjectDocument& document = Document();
    document.previousPath = document.currentPath;
    if (document.previousPath.IsEmpty()) return;
    CIProject::Save();
    CIProject::SaveSecLib();
    CIProject::SaveCalResult();
    WriteBackups(document.previousPath, "_back_cl");
}

bool OpenProject(const CString& path, bool loadAll, bool closeAndCheck) {
    int dataVersion = kDataVersion;
    if (closeAndCheck) {
        CloseProject();
        ProbeDataVersion(path, dataVersion);
        if (dataVersion > kDataVersion) {
            Warn("该工程为高版本创建，不能打开");
            return false;
        }
    }
    ProjectDocument& document = Document();
    document.currentPath = path;
    if (!document.Top().InitXMLData(path, false)) return FailOpen();
    const CString folder = CIProject::GetPrjDir();
    if (!CIAttDataFile::Open(JoinPath(folder, "PvAttribStore.xml"))) return FailOpen();
    CFaceSysRule::InitXMLData(JoinPath(folder, "SysDefRule.xml"));
    if (loadAll) {
        ReadUserDefinitions(folder);
        UnpackEquipment(folder);
    }
    ChooseCurrentFloor();
    WriteBackups(path, "_back_op");
    WritePrivateProfileStringA("CADVERSION", "当前CAD版本", "2006", JoinPath(folder, "version.ini"));
    if (std::atol(document.Root().Version) < 12) RenumberSystemCodes();
    const CString equipment = CIProject::GetCurEquioDir();
    if (!equipment.IsEmpty()) CIEquipmentData::Open(JoinPath(equipment, "PvSteelEquipment.equ"));
    CComData::SetComParPrjDir(folder);
    CComData::SetPrjName(CIProject::GetPrjName());
    // The previous project's catalogue goes, whether or not the section library is open.
    ExportFunction::ResetSectionDlg();
    if (!LoadCatalogue(folder, dataVersion)) return FailOpen();
    return true;
}

// Copies the project's own files from the system folder, or from a user template
// unpacked into a scratch folder inside the new project's folder.
bool CopyStartingFiles(const CString& folder, const CString& userTemplate, CreatedFiles& created) {
    if (!userTemplate.IsEmpty()) {
        const CString scratch = JoinPath(folder, ".template");
        pv::packwrap::RemoveFolder(scratch);
        const bool unpacked = CPvAzZip::PvAzUnZip(userTemplate, scratch);
        if (unpacked) {
            for (const char* name : {"PvAttribStore.xml", "userdef.dat", "equipment.Zpf", "SysDefRule.xml"})
                created.Copy(JoinPath(scratch, name), JoinPath(folder, name), false);
            const char* database = FileExists(JoinPath(scratch, "materialTable.mdb")) ? "materialTable.mdb" : "PipeSpec.xml";
            created.Copy(JoinPath(scratch, database), JoinPath(folder, database), false);
            created.Copy(JoinPath(scratch, "DuctVavleData.xml"), JoinPath(folder, "DuctVavleData.xml"), true);
        }
        pv::packwrap::RemoveFolder(scratch);
        if (!unpacked) return false;
    } else {
        for (const char* name : {"PvAttribStore.xml", "userdef.dat", "equipment.Zpf", "materialTable.mdb"})
            created.Copy(SysFile(name), JoinPath(folder, name), false);
        created.Copy(SysFile("rule/SysDefRule.xml"), JoinPath(folder, "SysDefRule.xml"), false);
        created.Copy(SysFile("DuctVavleData.xml"), JoinPath(folder, "DuctVavleData.xml"), true);
    }
    for (const char* name : {"TranDb.mdb", "SectionFile.sf", "PvJointSchema.xml"})
        created.Copy(SysFile(name), JoinPath(folder, name), true);
    if (userTemplate.IsEmpty()) {
        created.Copy(SysFile("PvAttribStore.xml"), JoinPath(folder, "PvAttribStore.xml"), true);
        created.Copy(SysFile("rule/SysDefRule.xml"), JoinPath(folder, "SysDefRule.xml"), true);
        created.Copy(SysFile("equipment.Zpf"), JoinPath(folder, "equipment.Zpf"), true);
    }
    return true;
}

}  // namespace

bool CIProject::New(const CString& path, CString& text, const CString& userTemplate) {
    CloseProject();
    ProjectDocument& document = Document();
    // From here on the tree in memory is no longer the closed project's.
    document.currentPath.Empty();
    const CString templateFile = SysFile("DefPrjData.pvs");
    if (CISysdata::GetPVSysDir().IsEmpty() || !document.Top().InitXMLData(templateFile, false)) {
        Warn("无法读取工程模板" + templateFile);
        return false;
    }
    CreatedFiles created;
    const bool existed = FileExists(path);
    if (!document.Top().SaveXMLData(path)) return false;
    created.Note(path, existed);
    document.currentPath = path;
    if (userTemplate.IsEmpty()) text.Empty();
    if (!CopyStartingFiles(GetPrjDir(), userTemplate, created) || !OpenProject(path, true, false)) {
        created.RemoveAll();
        FailOpen();
        return false;
    }
    return true;
}

bool CIProject::Open(const CString& path, bool loadAll) { return OpenProject(path, loadAll, true); }

void CIProject::Close() {
    if (Document().currentPath.IsEmpty()) return;
    CloseProject();
    ForgetCurrentProject();
}

bool CIProject::Save() {
    if (Document().currentPath.IsEmpty()) return false;
    const bool storeSaved = CIAttDataFile::Save();
    const bool fileSaved = SaveAs(Document().currentPath);
    return storeSaved && fileSaved;
}

bool CIProject::SaveAs(const CString& path) {
    if (FileExists(path)) SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    if (Document().Top().SaveXMLData(path)) return true;
    CString message;
    message.Format("保存%s失败!", path);
    Warn(message);
    return false;
}

bool CIProject::SaveZip() {
    ProjectDocument& document = Document();
    if (!document.equipmentChanged) return true;
    const CString folder = GetPrjDir();
    const CString equipment = GetCurEquioDir();
    if (folder.IsEmpty() || equipment.IsEmpty()) return true;
    for (const char* pattern : {"*.bak", "*.tmp"}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(JoinPath(equipment, pattern), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA(JoinPath(equipment, found.cFileName));
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    const CString packed = JoinPath(folder, "equipment.Zpf");
    if (FileExists(packed)) SetFileAttributesA(packed, FILE_ATTRIBUTE_NORMAL);
    // A gallery that could not be packed stays marked as changed, so the next save tries again.
    if (!CPvAzZip::PvAzZip(equipment, packed)) return false;
    CopyFileA(packed, JoinPath(folder, "equipment_op.Zpfbak"), FALSE);
    document.equipmentChanged = false;
    return true;
}

bool CIProject::SaveCalResult() {
    const CString folder = CComData::GetComParPrjDir();
    if (folder.IsEmpty()) return false;
    const ProjectModelHooks& hooks = GetProjectModelHooks();
    // Without a component model there is no result to write.
    if (!hooks.loadResultFile || !hooks.writeResultFile) return true;
    if (hooks.loadResultFile(folder)) return hooks.writeResultFile();
    AfxMessageBox("加载结果文件出错，计算结果不能保存!");
    return false;
}

bool CIProject::SaveSecLib() {
    try {
        return PvSteelSecMgr::Save();
    } catch (const CException&) {
        return false;
    }
}

CString CIProject::GetCurEquioDir() {
    const CString name = GetPrjName();
    if (name.IsEmpty() || !CFaceZip::InitTempDir("parvexsteel1\\" + name)) return CString();
    return JoinPath(CFaceZip::GetTempDir(), "equipment");
}
