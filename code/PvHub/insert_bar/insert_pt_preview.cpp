// The section outline the insertion-point bar shows, kept as geometry in window
// coordinates, and the radio buttons laid over its bounding rectangle.

#include <algorithm>
#include <cmath>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdb/open_object.h"
#include "acdbgeom/polyline.h"
#include "acge/plane.h"
#include "insert_bar_parts.h"

using namespace pvhub::insertbar;

namespace {

// clone() hands its caller a new object; the unique_ptr owns it, so the source can be released
// afterwards.
std::unique_ptr<AcDbPolyline> Copy(const AcDbPolyline& source) {
    return std::unique_ptr<AcDbPolyline>(static_cast<AcDbPolyline*>(source.clone()));
}

AcGePoint3d Vertex(const AcDbPolyline& polyline, unsigned int index) {
    AcGePoint3d point;
    polyline.getPointAt(index, point);
    return point;
}

}  // namespace

// Builds the preview from the first attached member alone. AttachBars calls it before ApplyAll,
// which then lays the radio buttons over the new rectangle.
void CInsertPtDlg::RebuildPreview() {
    CWnd* frame = IsWindow() ? GetDlgItem(kPreviewFrame) : nullptr;
    if (frame == nullptr || attached_.isEmpty()) return;
    PvSectionID section;
    {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, attached_[0], AcDb::kForRead) != Acad::eOk) return;
        bar->GetSectionID(section);
        // Closed before ApplyAll, which opens the same member for write.
        bar->close();
    }
    PvSecTypeID type;
    section.GetSecTypeID(type);
    // Members of the section type shown keep the preview, with its mirrors and turns.
    if (type == previewType_) return;
    previewType_ = type;
    outlines_.clear();
    bounding_.reset();

    const PvSteelSec* sec = nullptr;
    const PvPolylineArray* closed = nullptr;
    if (!PvSteelSecMgr::GetSection(section, sec) || !PvSteelSecMgr::GetClosedArea(section, closed, true)) return;
    // Copied because the array is given back on the next line.
    for (const AcDbPolyline* outline : *closed) outlines_.push_back(Copy(*outline));
    PvSteelSecMgr::DeletePLineArray(closed);
    // Outlines have y up; the window has y down.
    const AcGeMatrix3d flipY = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis));
    for (auto& outline : outlines_) outline->transformBy(flipY);

    AcDbPolyline* rectangle = nullptr;
    if (!sec->GetLargestArea(rectangle)) return;
    bounding_ = Copy(*rectangle);
    PvSteelSec::ReleasePline(rectangle);

    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    ScreenToClient(&frameRect);
    // Vertices 0 and 2 are opposite corners. Fitting the diagonal rather than a side keeps the
    // section inside the frame at every angle: a 300 by 400 rectangle has diagonal 500, and with
    // 150 pixels of room the scale is 0.3.
    const double diagonal = Vertex(*bounding_, 0).distanceTo(Vertex(*bounding_, 2));
    const double room = std::min(frameRect.Width(), frameRect.Height()) - 8;
    if (diagonal > 0.0) TransformPreview(AcGeMatrix3d::scaling(room / diagonal));
    TransformPreview(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)));
    // Comes after the scaling and mirroring above, which work about the origin and would otherwise
    // shift the outline off the frame's centre.
    TransformPreview(AcGeMatrix3d::translation(FrameCentre() - AcGePoint3d::kOrigin));
    // The recorded mirrors come before the turn, so they act along the section's own axes;
    // MirrorPreview gets the same effect later by turning its normal.
    if (setting_->m_nState & kXMirror)
        TransformPreview(AcGeMatrix3d::mirroring(AcGePlane(FrameCentre(), AcGeVector3d::kYAxis)));
    if (setting_->m_nState & kYMirror)
        TransformPreview(AcGeMatrix3d::mirroring(AcGePlane(FrameCentre(), AcGeVector3d::kXAxis)));
    // Negative because window y points down: a positive angle must still look counter-clockwise.
    TransformPreview(AcGeMatrix3d::rotation(-setting_->m_dAngle / 180.0 * M_PI, AcGeVector3d::kZAxis, FrameCentre()));
}

// The rectangle takes every change along with the outlines, so PlaceButtons can read the button
// places from its vertices.
void CInsertPtDlg::TransformPreview(const AcGeMatrix3d& xform) {
    for (auto& outline : outlines_) outline->transformBy(xform);
    if (bounding_) bounding_->transformBy(xform);
}

AcGePoint3d CInsertPtDlg::FrameCentre() const {
    CRect frameRect;
    if (CWnd* frame = IsWindow() ? GetDlgItem(kPreviewFrame) : nullptr) {
        frame->GetWindowRect(&frameRect);
        ScreenToClient(&frameRect);
    }
    return AcGePoint3d((frameRect.left + frameRect.right) / 2.0, (frameRect.top + frameRect.bottom) / 2.0, 0.0);
}

// The angle is that of the mirror plane's normal on the unturned section: 90 swaps top and bottom,
// 0 swaps left and right.
void CInsertPtDlg::MirrorPreview(double normalDegrees) {
    AcGeVector3d normal(std::cos(normalDegrees / 180.0 * M_PI), std::sin(normalDegrees / 180.0 * M_PI), 0.0);
    // Turns the normal with the section: at 90 degrees, a left-right mirror's normal (1, 0)
    // becomes (0, -1), so the picture flips vertically in the window.
    normal.rotateBy(-setting_->m_dAngle / 180.0 * M_PI, AcGeVector3d::kZAxis);
    TransformPreview(AcGeMatrix3d::mirroring(AcGePlane(FrameCentre(), normal)));
    PlaceButtons();
    Invalidate();
    RedrawWindow();
}

void CInsertPtDlg::PlaceButtons() {
    if (!bounding_ || bounding_->numVerts() != 4 || !IsWindow()) return;
    // Places go by vertex order, not by position in the window, so each point stays with its
    // corner or side of the section after mirrors and turns.
    const AcGePoint3d v[4] = {Vertex(*bounding_, 0), Vertex(*bounding_, 1), Vertex(*bounding_, 2),
                              Vertex(*bounding_, 3)};
    const auto mid = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a + (b - a) * 0.5; };
    // The radio buttons of points 0 to 8 in turn.
    const AcGePoint3d places[9] = {v[1], mid(v[0], v[1]), v[0],           mid(v[0], v[3]), v[3], mid(v[3], v[2]),
                                   v[2], mid(v[2], v[1]), mid(v[1], v[3])};
    CRect first;
    GetDlgItem(kFirstInsPt)->GetWindowRect(&first);
    // Half the height is used for x as well as y, and the first button's size serves all nine.
    const int half = first.Height() / 2;
    for (int n = 0; n < 9; ++n) {
        CWnd* button = GetDlgItem(static_cast<int>(kFirstInsPt) + n);
        CRect rect;
        button->GetWindowRect(&rect);
        button->MoveWindow(static_cast<int>(places[n].x - half), static_cast<int>(places[n].y - half), rect.Width(),
                           rect.Height());
    }
}
