// A placer from a node attribute of the attribute store.

#include "PvAttribStore/InterItem.h"
#include "PvDetailData/EquipmentData.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvSysStore/ItemAtt.h"
#include "mfc/app.h"

// Looks up the node definition named by the attribute and builds a placer from it. The result is
// null when the definition is missing or cannot be built.
std::unique_ptr<CNodeTypePlace> CNodeTypePlace::CreateNodeTypePlace(const CString& attName) {
    SectInfoStruct info;
    if (!CInterItem::GetSectInfo(attName, info)) AfxMessageBox("获取节点断面信息出错");
    CString path = info.value;
    // The stored path has '$' where the library path has a backslash: "a$b" is looked up as "a\b".
    path.Replace('$', '\\');
    const CNodeTypeDesc* definition = CIEquipmentData::GetLibNodeTypeDesc(path, false);
    if (definition == nullptr) {
        AfxMessageBox("指定节点不存在");
        return nullptr;
    }
    auto placer = CreateFromDefinition(definition, [&attName](const CString& item) {
        int count = 0;
        // A failed lookup counts as 0, so no plate of that item is valid and no bolt of it is
        // made.
        return CInterItem::GetVarItemNumOfName(attName, item, count) ? count : 0;
    });
    if (placer) {
        placer->m_attName = attName;
        // Set only when the path begins with 2\2\2; the same text further along does not count.
        placer->m_reverseMatch = path.Find("2\\2\\2") == 0 ? 1 : 0;
    }
    return placer;
}
