/*
 * Finds the component under which a node is filed in the results, and moves it there. The folder
 * of the node's attribute name gives a rule key, the project's options give the rule value for it,
 * and the member kind in that value picks the father handle the node returns. NodeFilingOf passes
 * this through the run's facts, for single lookups and for filing alike. AdjustNodeQuantities
 * applies it to the selected nodes and writes the result file.
 */
#include "QuantityRun/NodeRules.h"

#include <cstdlib>

#include "MemberModel/FaceUser.h"
#include "PvAttribStore/InterItem.h"
#include "PvEntities/SteelNode.h"
#include "PvProjectStore/Options.h"
#include "PvToolbox/PVToolKit.h"
#include "QuantityRun/NumberText.h"
#include "QuantityRun/ResultFileWrite.h"
#include "ShareFacts/ComData.h"
#include "acdb/open_object.h"
#include "mfc/app.h"
#include "run_facts.h"

namespace {

struct FolderKey {
    const char* folder;
    const char* key;
};

// Named because its row has no key of its own: a null key sends the lookup to BraceKey.
constexpr const char* kBraceFolder = "钢结构\\框架节点\\支撑节点";

constexpr FolderKey kFolderKeys[] = {
    {"钢结构\\框架节点\\梁柱节点", "AM_LZJD"}, {"钢结构\\框架节点\\梁梁节点", "AM_LLJD"},
    {"钢结构\\框架节点\\柱脚节点", "AM_ZJJD"}, {kBraceFolder, nullptr},
    {"钢结构\\框架节点\\柱柱对接", "AM_ZZDJ"}, {"钢结构\\门刚节点\\边柱节点", "AM_BZJD"},
    {"钢结构\\门刚节点\\中柱节点", "AM_ZZJD"}, {"钢结构\\门刚节点\\屋脊节点", "AM_WJJD"},
    {"钢结构\\门刚节点\\梁梁对接", "AM_LLDJ"},
};

// Brace nodes by what their section joins, in the order searched: the first text found
// anywhere in the section value decides.
constexpr FolderKey kBraceKeys[] = {{"2$2$5$4", "AM_ZCL"}, {"2$2$5$5", "AM_ZCZ"}, {"2$2$5$6", "AM_ZCZC"}};

CString BraceKey(const CString& attName) {
    SectInfoStruct info;
    if (CInterItem::GetSectInfo(attName, info))
        for (const FolderKey& brace : kBraceKeys)
            if (info.value.Find(brace.folder) >= 0) return brace.key;
    // Used both when the section cannot be read and when it holds none of the texts.
    return "AM_ZCLZ";
}

// The member kind code of a rule value "<text>$<code>"; 0 for none.
int RuleKindCode(const CString& value) {
    // "abc$12" gives 12. A value without a "$", or starting with one, gives 0, which leaves the
    // node without a father.
    const int dollar = value.Find('$');
    if (dollar <= 0) return 0;
    const CString code = dollar + 1 < value.GetLength() ? value.Mid(dollar + 1) : value;
    return std::atoi(code);
}

}  // namespace

CString GetNodeRuleKey(const CString& attName) {
    // Only the last part is cut off, and the rest must equal a row's folder exactly; a name
    // without a backslash is compared whole.
    const int slash = attName.ReverseFind('\\');
    const CString folder = slash > 0 ? attName.Left(slash) : attName;
    for (const FolderKey& row : kFolderKeys)
        if (folder == row.folder) return row.key ? CString(row.key) : BraceKey(attName);
    return "";
}

namespace {

CString WorkOutFatherHandle(const AcDbObjectId& id) {
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) return "";
    // Stays empty when there is no key, no rule or no kind, so the node is closed on one path.
    CString handle;
    const CString key = GetNodeRuleKey(node->GetAttName());
    CString value;
    if (!key.IsEmpty() && CIOptions::GetNodeCalRule(key, value))
        if (const int kind = RuleKindCode(value); kind != 0)
            handle = node->GetFatherHandle(static_cast<Object::Kind>(kind));
    node->close();
    return handle;
}

quantityrun::RunFacts::NodeFiling NodeFilingOf(const AcDbObjectId& id) {
    return quantityrun::KeptOr(&quantityrun::RunFacts::nodeFilings, id.asOldId(), [&id] {
        return quantityrun::RunFacts::NodeFiling{HandleToText(id), WorkOutFatherHandle(id)};
    });
}

}  // namespace

CString GetNodeFatherHandle(const AcDbObjectId& id) { return NodeFilingOf(id).father; }

void FileNodesUnderFathers(const AcDbObjectIdArray& nodes) {
    for (const AcDbObjectId& node : nodes) {
        // An empty father is passed on as well.
        const quantityrun::RunFacts::NodeFiling filing = NodeFilingOf(node);
        CFaceUser::MovePicComponent(filing.handle, filing.father);
    }
}

bool AdjustNodeQuantities() {
    // Loading comes first: on failure it stops before any node is moved or the file is written.
    if (!CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true)) {
        AfxMessageBox(CFaceUser::LoadFailureText("节点工程量无法调整"), MB_OK);
        return false;
    }
    AcDbObjectIdArray nodes;
    PVToolKit::SelectEntity(nodes, "", "PVSTEELNODE");
    FileNodesUnderFathers(nodes);
    // Uniting and ordering follow the filing, so that they work on the components where the nodes
    // now stand.
    CFaceUser::UnitSamePicCom();
    CFaceUser::OrderPicComponents();
    return WriteResultFileOrSay("节点工程量按新规则的调整没有保存，该文件和从它得出的清单仍按原来的规则");
}
