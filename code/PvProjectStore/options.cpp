#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Options.h"
#include "PvSysStore/SysData.h"
#include "PvSysStore/SysOptions.h"
#include "XmlNodeStore/revision_memo.h"
#include "XmlNodeStore/tree_revision.h"
#include "project_document.h"
#include "project_files.h"
#include "win32/paths.h"

using namespace pv::project;

namespace {

constexpr const char* kQdList = "清单\\计算属性";
constexpr const char* kDeList = "定额\\计算属性";
constexpr const char* kNodeList = "节点工程量\\统计属性";
constexpr const char* kSystemOptionsFile = "SysOptions.xml";

// The node at a path relative to the options root (created when missing).
CXMLBase* OptionNode(const CString& path) {
    ProjectDocument& document = ProjectDocument::Get();
    const CString root = document.OptionsRoot().GetNodeName();
    return document.Top().GetNodeItem(path.IsEmpty() ? root : root + "\\" + path, true);
}

COptionsCalInfo* OptionItem(const CString& path) { return pv::xmlstore::NodeAs<COptionsCalInfo>(OptionNode(path)); }

bool GetList(const char* path, CStringArray& list) {
    const COptionsCalInfo* item = OptionItem(path);
    if (!item) return false;
    list.RemoveAll();
    item->GetAttList(list);
    return true;
}

bool SetList(const char* path, const CStringArray& list) {
    COptionsCalInfo* item = OptionItem(path);
    if (!item) return false;
    item->SetAttList(list);
    return true;
}

// The system's default lists decide how every object is billed, and the project keeps
// what they restore as its own: a file the system folder's list does not vouch for is
// said so, and the project's list stays as it is.
bool SystemOptionsFitForProject() {
    const CString folder = CISysdata::GetPVSysDir();
    const CString unfit = SystemFileUnfitForProject(CheckSystemFileDigest(folder, kSystemOptionsFile));
    if (unfit.IsEmpty()) return true;
    Warn("系统文件" + CString(pv::path::Join(folder.view(), kSystemOptionsFile)) + unfit +
         "，没有恢复默认值，列表保持原样。" + SystemDigestWayOut(folder));
    return false;
}

bool ToDefault(const char* path, int which) {
    if (!SystemOptionsFitForProject()) return false;
    const COptionsCalInfo* defaults = CISysOptions::GetCalRuleInfo(which);
    if (!defaults) return false;
    CStringArray list;
    defaults->GetAttList(list);
    return SetList(path, list);
}

}  // namespace

bool CIOptions::GetQdCalInfoList(CStringArray& list) { return GetList(kQdList, list); }
bool CIOptions::SetQdCalInfoList(const CStringArray& list) { return SetList(kQdList, list); }
bool CIOptions::GetDeCalInfoList(CStringArray& list) { return GetList(kDeList, list); }
bool CIOptions::SetDeCalInfoList(const CStringArray& list) { return SetList(kDeList, list); }
bool CIOptions::GetNodeCalInfoList(CStringArray& list) { return GetList(kNodeList, list); }
bool CIOptions::SetNodeCalInfoList(const CStringArray& list) { return SetList(kNodeList, list); }
bool CIOptions::QdToDefault() { return ToDefault(kQdList, 0); }
bool CIOptions::DeToDefault() { return ToDefault(kDeList, 1); }
bool CIOptions::NodeToDefault() { return ToDefault(kNodeList, 2); }

bool CIOptions::GetNodeCalRule(const CString& key, CString& value) {
    // A calculation asks for every node of every member: the answers are kept while the
    // project's tree is unchanged (the look-up resolves the list's path in it each time).
    struct Rule {
        bool found = false;
        CString value;
    };
    thread_local pv::xmlstore::RevisionMemo<Rule> rules(64);
    const Rule& rule = rules.Of(pv::xmlstore::TreeRevision(ProjectDocument::Get().OptionsRoot()), key.str(), [&key] {
        Rule read;
        const COptionsCalInfo* item = OptionItem(kNodeList);
        read.found = item && item->GetAttValue(key, read.value);
        return read;
    });
    if (rule.found) value = rule.value;
    return rule.found;
}

bool CIOptions::GetOptionValue(const CString& folder, const CString& key, CString& value) {
    const COptionsCalInfo* item = OptionItem(folder + "\\属性");
    return item && item->GetAttValue(key, value);
}

bool CIOptions::SetOptionValue(const CString& folder, const CString& key, const CString& value) {
    COptionsCalInfo* item = OptionItem(folder + "\\属性");
    return item && item->SetAttValue(key, value);
}

namespace {

constexpr const char* kValuesItem = "属性";

// Where a folder's values live: the folder node and its values item, each null when the
// options lack it.
struct ValuesPlace {
    CXMLBase* folder = nullptr;
    CXMLBase* item = nullptr;
};

ValuesPlace FindValues(const CString& folder) {
    const CString path = ProjectDocument::Get().OptionsRoot().GetNodeName() + "\\" + folder;
    const CTopXML& top = ProjectDocument::Get().Top();
    ValuesPlace place;
    place.folder = top.GetNodeItem(path, true);
    if (place.folder) place.item = top.GetNodeItem(path + "\\" + kValuesItem, true);
    return place;
}

// Why the folder's values cannot be stored; empty when they can (made where missing).
CString ValuesProblem(const OptionValueInfo& value) {
    const ValuesPlace place = FindValues(value.folder);
    if (place.folder && !dynamic_cast<CXMLComposite*>(place.folder))
        return "工程选项中的“" + value.folder + "”不是选项文件夹";
    if (place.item && !pv::xmlstore::NodeAs<COptionsCalInfo>(place.item))
        return "工程选项中的“" + value.folder + "\\" + kValuesItem + "”不是选项值";
    return CString();
}

// The folder's values item, made (with the folder) where the options lack it.
COptionsCalInfo& ValuesOf(const CString& folder) {
    ValuesPlace place = FindValues(folder);
    if (!place.folder) {
        COptionsRoot& root = ProjectDocument::Get().OptionsRoot();
        auto* made = new COptionsFold;
        made->SetNodeName(folder);
        made->SetNodeIndex(root.GetUniqueIndex());
        root.Add(made);
        place.folder = made;
    }
    if (!place.item) {
        auto* parent = dynamic_cast<CXMLComposite*>(place.folder);
        auto* made = new COptionsCalInfo;
        made->SetNodeName(kValuesItem);
        made->SetNodeIndex(parent->GetUniqueIndex());
        parent->Add(made);
        place.item = made;
    }
    return *pv::xmlstore::NodeAs<COptionsCalInfo>(place.item);
}

// Replaces the key's value, or appends an entry for it (groups: kind, name, value, key).
void PutValue(COptionsCalInfo& item, const OptionValueInfo& value) {
    if (item.SetAttValue(value.key, value.value)) return;
    CStringArray groups;
    item.GetAttList(groups);
    for (const CString& field : {CString("1"), value.name, value.value, value.key}) groups.Add(field);
    item.SetAttList(groups);
}

}  // namespace

bool CIOptions::SetOptionValues(const std::vector<OptionValueInfo>& values, CString& problem) {
    problem.Empty();
    if (ProjectDocument::Get().currentPath.IsEmpty()) {
        problem = "没有打开的工程";
        return false;
    }
    // Every check before the first change: a refusal leaves the project as it was.
    for (const OptionValueInfo& value : values) {
        problem = ValuesProblem(value);
        if (!problem.IsEmpty()) return false;
    }
    for (const OptionValueInfo& value : values) PutValue(ValuesOf(value.folder), value);
    return true;
}

bool CIOptions::GetSubNodeNames(const CString& path, CStringArray& names) {
    names.RemoveAll();
    CXMLBase* node = OptionNode(path);
    if (!node) return false;
    pv::xmlstore::ForEachChild(*node, [&](CXMLBase& child) { names.Add(child.GetNodeName()); });
    return true;
}

CString CIOptions::GetVarVal(const CString& name, int list) {
    const COptionsCalInfo* item = OptionItem(list == 0 ? kQdList : kDeList);
    CString value;
    if (item) item->GetAttValue(name, value);
    return value;
}
