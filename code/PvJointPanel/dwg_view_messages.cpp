// The preview's window messages: painting, sizing and the mouse (pan, orbit, zoom).
#include <algorithm>
#include <cmath>

#include "PvJointPanel/DwgViewCtrl.h"
#include "acgs/gs_view.h"
#include "mfc/gdi.h"

BEGIN_MESSAGE_MAP(CDwgViewCtrl, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_NCHITTEST()
ON_WM_SETFOCUS()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr double kHalfPi = 1.570796326795;
// Share of the smaller side of the viewport that is the trackball's radius.
constexpr double kTrackballShare = 0.4;
constexpr double kWheelZoomIn = 1.5;
constexpr double kWheelZoomOut = 0.5;

// A point of the window on the trackball: inside the ball's circle it lies on the
// sphere, outside it is pulled onto the circle's rim in the screen plane.
AcGeVector3d TrackballVector(CPoint point, int centreX, int centreY, double radius) {
    AcGeVector3d v((point.x - centreX) / radius, (centreY - point.y) / radius, 0.0);
    const double squared = v.x * v.x + v.y * v.y;
    if (squared > 1.0)
        v.normalize();
    else
        v.z = std::sqrt(1.0 - squared);
    return v;
}

}  // namespace

void CDwgViewCtrl::OnPaint() {
    CPaintDC dc(this);
    if (m_pView == nullptr) return;
    m_pView->invalidate();
    m_pView->update();
}

void CDwgViewCtrl::OnSize(UINT, int cx, int cy) {
    if (m_pDevice != nullptr) m_pDevice->onSize(cx, cy);
}

BOOL CDwgViewCtrl::OnMouseWheel(UINT, short delta, CPoint) {
    if (m_pView != nullptr) {
        m_pView->zoom(delta < 0 ? kWheelZoomOut : kWheelZoomIn);
        Invalidate();
    }
    return TRUE;
}

void CDwgViewCtrl::BeginDrag(bool& flag, HCURSOR cursor, CPoint point) {
    flag = true;
    SetCapture();
    ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, 0);
    ::SetCursor(cursor);
    m_lastX = point.x;
    m_lastY = point.y;
}

void CDwgViewCtrl::EndDrag(bool& flag) {
    flag = false;
    ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(m_hDefaultCursor));
    ::ReleaseCapture();
}

void CDwgViewCtrl::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    BeginDrag(m_bOrbiting, m_hOrbitCursor, point);
}

void CDwgViewCtrl::OnMButtonDown(UINT, CPoint point) { BeginDrag(m_bPanning, m_hPanCursor, point); }

void CDwgViewCtrl::OnLButtonUp(UINT, CPoint) { EndDrag(m_bOrbiting); }

void CDwgViewCtrl::OnMButtonUp(UINT, CPoint) { EndDrag(m_bPanning); }

void CDwgViewCtrl::OnSetFocus(CWnd*) {
    ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(m_hDefaultCursor));
}

LRESULT CDwgViewCtrl::OnNcHitTest(CPoint) { return HTCLIENT; }

void CDwgViewCtrl::OnMouseMove(UINT, CPoint point) {
    if (m_pView == nullptr) return;
    if (m_bPanning) {
        Pan(point);
    } else if (m_bOrbiting) {
        Orbit(point);
    } else {
        // Taking the focus whenever the mouse passes over lets the wheel reach the view.
        ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(m_hDefaultCursor));
        SetFocus();
        return;
    }
    Invalidate();
    m_lastX = point.x;
    m_lastY = point.y;
}

void CDwgViewCtrl::Pan(CPoint point) {
    // The camera moves against the drag, so the drawing follows the mouse. Device
    // pixels run down the window as client pixels do.
    AcGeVector3d move(m_lastX - point.x, m_lastY - point.y, 0.0);
    move.transformBy(m_pView->viewingMatrix() * m_pView->worldToDeviceMatrix().inverse());
    m_pView->dolly(move);
}

void CDwgViewCtrl::Orbit(CPoint point) {
    int left = 0, top = 0, right = 0, bottom = 0;
    m_pView->getViewport(left, top, right, bottom);
    const int width = std::abs(right - left) + 1;
    const int height = std::abs(bottom - top) + 1;
    const int centreX = std::min(left, right) + width / 2;
    const int centreY = std::min(top, bottom) + height / 2;
    const double radius = std::min(width, height) * kTrackballShare;

    const AcGeVector3d from = TrackballVector(CPoint(m_lastX, m_lastY), centreX, centreY, radius);
    const AcGeVector3d to = TrackballVector(point, centreX, centreY, radius);
    const AcGeVector3d axis = from.crossProduct(to);
    const double length = axis.length();
    const double phi = std::atan2(axis.x, axis.y);
    const double theta = length == 0.0 ? kHalfPi : std::acos(axis.z / length) + kHalfPi;
    const double rho = std::asin(std::min(length, 1.0));
    m_pView->roll(phi);
    m_pView->orbit(0.0, theta);
    m_pView->orbit(rho, 0.0);
    m_pView->orbit(0.0, -theta);
    m_pView->roll(-phi);
}
