// savesat: the solids of the picked entities written to one file. Members give their
// solid, nodes the solid of each of their parts, bodies and regions themselves. The file
// holds STEP, so the dialog offers that extension; a name the user types is taken as it is.

#include <memory>
#include <vector>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/SteelNode.h"
#include "PvEntities/ProfiledBar.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/EntSelect.h"
#include "ShareFacts/ComData.h"
#include "acdb/open_object.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "mfc/file_dialog.h"
#include "panel_commands.h"

namespace pvhub {

namespace {

using ExportList = std::vector<std::unique_ptr<AcDbEntity>>;

void AddSolidOf(const PvSteelData& steel, ExportList& list) {
    const SolidFactory::Mode mode = SolidFactory::kLightBody;
    if (AcDb3dSolid* solid = steel.GetSolid(&mode)) list.emplace_back(solid);
}

// What one picked entity contributes to the file.
void CollectSolids(const AcDbObjectId& id, ExportList& list) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return;
    if (entity->isKindOf(PV3dBody::desc()) || entity->isKindOf(PVRegion::desc())) {
        list.emplace_back(static_cast<AcDbEntity*>(entity->clone()));
    } else if (const auto* bar = PvProfiledBar::cast(entity)) {
        AddSolidOf(*bar, list);
    } else if (const auto* node = PvSteelNode::cast(entity)) {
        AcArray<PvSteelData*> parts;
        node->GetAllSubs(parts);
        for (int i = 0; i < parts.length(); ++i)
            if (parts[i] != nullptr) AddSolidOf(*parts[i], list);
    }
    entity->close();
}

bool SelectEntities(AcDbObjectIdArray& ids) {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return false;
    SSNameToObjIDArray(set, ids);
    acedSSFree(set);
    return !ids.isEmpty();
}

}  // namespace

void SaveSolids() {
    const CModuleResourceScope resources(reinterpret_cast<const void*>(&SaveSolids));
    acutPrintf("选择要保存的实体：");
    AcDbObjectIdArray ids;
    if (!SelectEntities(ids)) return;
    CFileDialog dialog(FALSE, "step", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "STEP文件(*.step)|*.step|");
    dialog.m_ofn.lpstrTitle = "另存为";
    const CString folder = CComData::GetComParPrjDir();
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();

    ExportList list;
    for (int i = 0; i < ids.length(); ++i) CollectSolids(ids[i], list);
    AcArray<AcDbEntity*> objects;
    for (const auto& object : list) objects.append(object.get());
    if (!SolidFactory::SaveEntityToFile(path, objects)) {
        acutPrintf("\n实体不能保存到%s\n", path.GetString());
        return;
    }
    acutPrintf("\n%d个实体已按STEP格式保存到%s\n", objects.length(), path.GetString());
}

}  // namespace pvhub
