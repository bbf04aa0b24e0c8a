// Loading a drawing into the preview: its database, its extents and the graphics-system
// view that shows its model space.
#include "PvJointPanel/DwgViewCtrl.h"

#include <memory>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdb/viewport_table.h"
#include "acdbgeom/block_reference.h"
#include "aced/system_variables.h"
#include "acrx/resbuf.h"
#include "acrx/result_codes.h"
#include "acgs/gs_view.h"
#include "mfc/app.h"

IMPLEMENT_DYNAMIC(CDwgViewCtrl, CWnd)

namespace {

// Share of the extents the view shows, so that nothing touches the window's edge.
constexpr double kFieldMargin = 1.05;

// The field that shows the extents: their x and y spans with the margin. A drawing
// without entities shows one unit; a span of zero (everything on one line) takes the
// other span, so that the view never divides by zero.
void FieldOf(const AcDbExtents& extents, double& width, double& height) {
    width = height = 0.0;
    if (!extents.isEmpty()) {
        width = kFieldMargin * (extents.maxPoint().x - extents.minPoint().x);
        height = kFieldMargin * (extents.maxPoint().y - extents.minPoint().y);
    }
    if (width <= 0.0) width = height;
    if (height <= 0.0) height = width;
    if (width <= 0.0) width = height = 1.0;
}

CString UnreadableDrawingText(LPCTSTR path, Acad::ErrorStatus status) {
    CString text;
    text.Format("无法读取图形文件：%s（%s）", path != nullptr ? path : "", acadErrorStatusText(status));
    return text;
}

}  // namespace

CDwgViewCtrl::CDwgViewCtrl() = default;

CDwgViewCtrl::~CDwgViewCtrl() { Clear(); }

int CDwgViewCtrl::Init(LPCTSTR dwgPath) {
    Clear();
    auto database = std::make_unique<AcDbDatabase>(false, true);
    const Acad::ErrorStatus status = database->readDwgFile(dwgPath, _SH_DENYWR, false, nullptr);
    if (status != Acad::eOk) {
        // The user asked to see this drawing: say why it is not there, then show an
        // empty one so that the window keeps working.
        AfxMessageBox(UnreadableDrawingText(dwgPath, status), MB_OK | MB_ICONWARNING);
        InitInner(nullptr);
        return 0;
    }
    return InitInner(database.release());
}

int CDwgViewCtrl::Init(AcDbDatabase* database) {
    Clear();
    return InitInner(database);
}

int CDwgViewCtrl::InitInner(AcDbDatabase* database) {
    m_pDb = database != nullptr ? database : new AcDbDatabase();
    // Each drawing is framed by its own extents, never by those of one shown before.
    m_extents = AcDbExtents();

    AcDbBlockTable* table = nullptr;
    if (m_pDb->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecord* modelSpace = nullptr;
    const Acad::ErrorStatus status = table->getAt("*Model_Space", modelSpace, AcDb::kForRead);
    table->close();
    if (status != Acad::eOk) return 0;

    AcDbObjectIdArray ids(0, 8);
    GetAllEnt(modelSpace->objectId(), ids);
    GetEntExtents(ids, m_extents);

    InitGS(AfxGetInstanceHandle());
    m_pView->add(modelSpace, m_pModel);
    modelSpace->close();
    OnPaint();
    return 1;
}

void CDwgViewCtrl::InitGS(HINSTANCE instance) {
    if (m_hPanCursor == nullptr) m_hPanCursor = ::LoadCursor(instance, MAKEINTRESOURCE(kPanCursorId));
    if (m_hDefaultCursor == nullptr) m_hDefaultCursor = ::LoadCursor(instance, MAKEINTRESOURCE(kDefaultCursorId));
    if (m_hOrbitCursor == nullptr) m_hOrbitCursor = ::LoadCursor(instance, MAKEINTRESOURCE(kOrbitCursorId));
    ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, 0);

    AcGsManager* manager = acgsGetGsManager();
    m_pDevice = manager->createAutoCADDevice(m_hWnd);
    CRect client;
    GetClientRect(&client);
    m_pDevice->onSize(client.Width(), client.Height());
    m_pView = manager->createView();
    m_pModel = manager->createAutoCADModel();
    m_pDevice->add(m_pView);

    // The first look follows the host's own view: its direction, about its centre.
    double height = 0.0, width = 0.0, twist = 0.0;
    AcGePoint3d target;
    AcGeVector3d direction(0, 0, 1);
    GetActiveViewPortInfo(height, width, target, direction, twist, true);
    SetViewOfExtents(target, direction);
}

void CDwgViewCtrl::ZoomE() {
    if (m_pView == nullptr) return;
    AcGePoint3d centre;
    if (!m_extents.isEmpty()) Mid(m_extents.minPoint(), m_extents.maxPoint(), centre);
    SetViewOfExtents(centre, AcGeVector3d::kZAxis);
    OnPaint();
}

void CDwgViewCtrl::SetViewOfExtents(const AcGePoint3d& target, const AcGeVector3d& direction) {
    double width = 0.0, height = 0.0;
    FieldOf(m_extents, width, height);
    m_pView->setView(target + direction, target, AcGeVector3d::kYAxis, width, height, AcGsView::kParallel);
}

void CDwgViewCtrl::Clear() {
    AcGsManager* manager = acgsGetGsManager();
    if (m_pView != nullptr) {
        m_pView->eraseAll();
        if (m_pDevice != nullptr) m_pDevice->erase(m_pView);
        manager->deleteView(m_pView);
        m_pView = nullptr;
    }
    if (m_pModel != nullptr) {
        manager->destroyAutoCADModel(m_pModel);
        m_pModel = nullptr;
    }
    if (m_pDevice != nullptr) {
        manager->destroyAutoCADDevice(m_pDevice);
        m_pDevice = nullptr;
    }
    delete m_pDb;
    m_pDb = nullptr;
}

void CDwgViewCtrl::GetAllEnt(const AcDbObjectId& recordId, AcDbObjectIdArray& ids) {
    ids.removeAll();
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (record->newIterator(iterator, true, true) == Acad::eOk) {
        for (; !iterator->done(); iterator->step(true, true)) {
            AcDbObjectId id;
            if (iterator->getEntityId(id) == Acad::eOk) ids.append(id);
        }
        delete iterator;
    }
    record->close();
}

Acad::ErrorStatus CDwgViewCtrl::GetEntExtents(const AcDbObjectId& entityId, AcDbExtents& extents) {
    AcDbEntity* entity = nullptr;
    Acad::ErrorStatus status = acdbOpenAcDbEntity(entity, entityId, AcDb::kForRead);
    if (status != Acad::eOk) return status;
    // A block reference's own box may be loose; the box of what it places is not.
    if (auto* reference = AcDbBlockReference::cast(entity))
        status = reference->geomExtentsBestFit(extents, AcGeMatrix3d::kIdentity);
    else
        status = entity->getGeomExtents(extents);
    entity->close();
    return status;
}

void CDwgViewCtrl::GetEntExtents(const AcDbObjectIdArray& ids, AcDbExtents& extents) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbExtents one;
        if (GetEntExtents(ids[i], one) == Acad::eOk) extents.addExt(one);
    }
}

bool CDwgViewCtrl::GetActiveViewPortInfo(double& height, double& width, AcGePoint3d& target, AcGeVector3d& viewDir,
                                         double& twist, bool useViewCenter) {
    AcDbDatabase* host = acdbHostApplicationServices()->workingDatabase();
    if (host == nullptr) return false;
    AcDbViewportTable* table = nullptr;
    if (host->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return true;
    AcDbViewportTableRecord* record = nullptr;
    const Acad::ErrorStatus status = table->getAt("*Active", record, AcDb::kForRead);
    table->close();
    if (status != Acad::eOk) return true;
    height = record->height();
    width = record->width();
    target = record->target();
    viewDir = record->viewDirection();
    twist = record->viewTwist();
    record->close();
    if (useViewCenter) {
        resbuf centre;
        if (acedGetVar("VIEWCTR", &centre) == RTNORM)
            target = AcGePoint3d(centre.resval.rpoint[0], centre.resval.rpoint[1], centre.resval.rpoint[2]);
    }
    return true;
}

void CDwgViewCtrl::Mid(const AcGePoint3d& first, const AcGePoint3d& second, AcGePoint3d& result) {
    result.set((first.x + second.x) / 2.0, (first.y + second.y) / 2.0, (first.z + second.z) / 2.0);
}
