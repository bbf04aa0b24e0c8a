// rptsearch and rbbsearch: the members named in the project's exchange file are
// switched on, highlighted and zoomed to, and a result window leads back to where the
// lookup came from.
#include <memory>

#include "PvBaseTools/CommandLine.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvToolbox/LayerView.h"
#include "ScratchStore/SearchData.h"
#include "ShareFacts/ComData.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/extents.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "aced/main_frame.h"
#include "mfc/control_bar.h"
#include "acrx/acut.h"
#include "edit_commands.h"
#include "lookup_dialogs.h"
#include "win32/message_box.h"

namespace pvfinder {

namespace {

// The ids of the handles of the lookup array (every first of three strings); handles
// without an object are dropped.
AcDbObjectIdArray MemberIds(const CStringArray& lookup) {
    // Without a working database no handle can be resolved, so the empty list ends the lookup in
    // Lookup.
    AcDbObjectIdArray ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return ids;
    // Strings come in groups of three and an incomplete last group is ignored: 7 strings give the
    // handles at 0 and 3 only.
    for (int i = 0; i + 2 < lookup.GetSize(); i += 3) {
        AcDbObjectId id;
        // The false keeps an unknown handle from getting a new id. An erased object can still
        // yield one, hence AnyAlive.
        if (db->getAcDbObjectId(id, false, AcDbHandle(lookup[i].GetString())) == Acad::eOk && !id.isNull()) {
            ids.append(id);
        }
    }
    return ids;
}

// One live member is enough to run the view steps, which skip the members they cannot open.
bool AnyAlive(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        if (!ids[i].isNull() && ids[i].isValid() && !ids[i].isErased()) return true;
    }
    return false;
}

void SwitchLayersOn(const AcDbObjectIdArray& ids) {
    CStringArray done;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        // The caller owns the string layer() returns, so it is copied and then freed.
        ACHAR* layerText = entity->layer();
        const CString layer(layerText);
        acutDelString(layerText);
        entity->close();
        bool seen = false;
        // Members often share a layer; done keeps each name from being switched on twice.
        for (int k = 0; k < done.GetSize() && !seen; ++k) seen = done[k] == layer;
        if (seen) continue;
        done.Add(layer);
        CLayerFun::turnOnOffOneLayer(layer, true);
    }
}

// Counts by the entity's own visibility, not its layer's state, and warns once after the loop.
// Members that cannot be opened for write are skipped here; ZoomTo highlights those it can open
// for read.
void HighlightWithWarning(const AcDbObjectIdArray& ids) {
    int hidden = 0;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        if (entity->visibility() == AcDb::kInvisible) ++hidden;
        entity->highlight();
        entity->close();
    }
    if (hidden > 0) {
        CString text;
        text.Format("有%d构件被隐藏！", hidden);
        MessageBox(nullptr, text, "Parvexsoft", MB_ICONWARNING | MB_OK);
    }
}

void ZoomTo(const AcDbObjectIdArray& ids) {
    AcDbExtents box;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        entity->highlight();
        AcDbExtents extents;
        if (entity->getGeomExtents(extents) == Acad::eOk) box.addExt(extents);
        entity->close();
    }
    // The escape goes first, so that a command still waiting for input is cancelled instead of
    // taking the zoom text as its answer.
    PostCommandLine("\x1b");
    PostCommandLine(ZoomCommand(box.minPoint(), box.maxPoint()));
}

template <class Dialog>
void ShowResult(const CStringArray& lookup, const AcDbObjectIdArray& ids) {
    const CModuleResourceScope resources(&kResultList);
    // The window is modeless and outlives this call, so it lives on the heap; only a failed Create
    // deletes it here.
    auto* dialog = new Dialog(lookup, ids);
    if (!dialog->Create(Dialog::IDD)) {
        delete dialog;
        return;
    }
    CRect rect;
    dialog->GetWindowRect(&rect);
    rect.OffsetRect(400, 100);
    // GetWindowRect gives screen coordinates, while MoveWindow expects a child's position relative
    // to its parent's client area.
    if (CWnd* frame = acedGetAcadFrame()) frame->ScreenToClient(&rect);
    dialog->MoveWindow(rect);
    dialog->ShowWindow(SW_SHOW);
}

// Layers go on before highlighting and zooming, so the members can be seen. If all ids are erased
// the view stays as it is, but the result window still opens; with no ids nothing opens.
template <class Dialog>
void Lookup() {
    CString text;
    CStringArray lookup, unused;
    CGet_SearchData::Get_Data(CComData::GetComParPrjDir() + "\\TempFile.xml", text, lookup, unused);
    const AcDbObjectIdArray ids = MemberIds(lookup);
    if (ids.length() == 0) return;
    if (AnyAlive(ids)) {
        SwitchLayersOn(ids);
        HighlightWithWarning(ids);
        ZoomTo(ids);
    }
    ShowResult<Dialog>(lookup, ids);
}

}  // namespace

// The x width alone sets the margin for all three axes: 60 wide gets 110, 400 gets 50, 5000 gets
// 100. The trailing blank acts as Enter after the second corner.
CString ZoomCommand(const AcGePoint3d& min, const AcGePoint3d& max) {
    const double dx = max.x - min.x;
    const double margin = dx <= 75 ? dx + 50 : (dx < 1000 ? dx * 0.125 : 100);
    CString command;
    command.Format("zoom w %f,%f,%f %f,%f,%f ", min.x - margin, min.y - margin, min.z - margin, max.x + margin,
                   max.y + margin, max.z + margin);
    return command;
}

void LookupForComponentManager() { Lookup<CFanChaDlg>(); }
void LookupForReport() { Lookup<CRearchDlg>(); }

}  // namespace pvfinder
