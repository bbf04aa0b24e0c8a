#pragma once
// A window that shows the model space of a drawing through a graphics-system view: the
// middle button pans, the left button orbits (a virtual trackball), the wheel zooms.
// The owner creates the window, then calls Init with a drawing and ZoomE; Init again
// shows another drawing in the same window.

#include "PvJointPanel_export.h"
#include "acdb/extents.h"
#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "acrx/error_status.h"
#include "mfc/wnd.h"

class AcDbDatabase;
class AcGsDevice;
class AcGsModel;
class AcGsView;

class PVJOINTPANEL_EXPORT CDwgViewCtrl : public CWnd {
    DECLARE_DYNAMIC(CDwgViewCtrl)
public:
    // Cursor resources of the module.
    static constexpr UINT kPanCursorId = 200;
    static constexpr UINT kDefaultCursorId = 201;
    static constexpr UINT kOrbitCursorId = 202;

    CDwgViewCtrl();
    ~CDwgViewCtrl() override;

    // Shows the drawing file. A file that cannot be read is reported to the user and
    // an empty drawing is shown in its place (the control stays usable); the answer is
    // then 0, as it is when the drawing has no model space. 1 when it is shown.
    int Init(LPCTSTR dwgPath);
    // Shows the database, which the control owns from now on (null: an empty drawing).
    int Init(AcDbDatabase* database);
    // A plan view from above of the drawing's extents.
    void ZoomE();
    // Releases the view, model, device and database.
    void Clear();

protected:
    int InitInner(AcDbDatabase* database);
    void InitGS(HINSTANCE instance);
    void GetAllEnt(const AcDbObjectId& recordId, AcDbObjectIdArray& ids);
    Acad::ErrorStatus GetEntExtents(const AcDbObjectId& entityId, AcDbExtents& extents);
    void GetEntExtents(const AcDbObjectIdArray& ids, AcDbExtents& extents);
    // The host's own drawing's active viewport (not the drawing shown here); the
    // target is the host's view centre when useViewCenter is set. False only when the
    // host has no drawing.
    bool GetActiveViewPortInfo(double& height, double& width, AcGePoint3d& target, AcGeVector3d& viewDir, double& twist,
                               bool useViewCenter);
    void Mid(const AcGePoint3d& first, const AcGePoint3d& second, AcGePoint3d& result);

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMButtonDown(UINT flags, CPoint point);
    afx_msg void OnMButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSetFocus(CWnd* previous);
    DECLARE_MESSAGE_MAP()

    // The extents of the drawing shown (empty without entities).
    AcDbExtents m_extents;
    HCURSOR m_hPanCursor = nullptr;
    HCURSOR m_hDefaultCursor = nullptr;
    HCURSOR m_hOrbitCursor = nullptr;
    AcGsView* m_pView = nullptr;
    AcGsDevice* m_pDevice = nullptr;
    AcGsModel* m_pModel = nullptr;
    bool m_bPanning = false;
    bool m_bOrbiting = false;
    AcDbDatabase* m_pDb = nullptr;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;

private:
    friend class CDwgViewCtrlAdapter;  // the dialog driver's view of the control

    // Starts a drag with the mouse captured and the drag's cursor shown.
    void BeginDrag(bool& flag, HCURSOR cursor, CPoint point);
    void EndDrag(bool& flag);
    void Pan(CPoint point);
    void Orbit(CPoint point);
    // Places the camera at target + direction looking at target, showing the extents.
    void SetViewOfExtents(const AcGePoint3d& target, const AcGeVector3d& direction);
};
