#pragma once
// A steel entity of the drawing as member matching sees it.

#include <memory>
#include <optional>

#include "PvJointLayout/MatchMember.h"
#include "PvJointLayout_export.h"
#include "acdbgeom/curve.h"
#include "acge/matrix3d.h"

class PvSteelData;
class PvProfiledBar;

class PVJOINTLAYOUT_EXPORT CBarMember : public CMatchMember {
public:
    // The entity is borrowed and must stay readable while the matching runs; one
    // that is not a profiled bar fits no role.
    explicit CBarMember(const PvSteelData* entity);

    bool IsProfiledBar() const override { return m_bar != nullptr; }
    int GetKind() const override;
    // The section kind of the bar's size; -1 when the catalogue does not know it.
    int GetSecType() const override;
    // From the start to the end of the section's middle curve.
    bool GetSecMidAxis(AcGeLineSeg3d& axis) const override;
    bool GetPlaneOfSecSide(int side, int offset, AcGePlane& plane) const override;
    bool GetVariableArray(int role, CStringArray& pairs) const override;
    // Read from the records of the nodes the bar belongs to.
    AcArray<int> GetNodeDirectFlags() const override;
    // A bar swept along an arc or a polyline; its own curve is the one its section's
    // centroid follows (PvProfiledBar::GetSweptCentreCurve), and it stands where
    // PvProfiledBar::GetStationNear places it.
    bool IsCurved() const override;
    bool GetOwnEnds(AcGePoint3d& start, AcGePoint3d& end) const override;
    bool NearestOwnPoint(const AcGePoint3d& point, AcGePoint3d& nearest) const override;
    void StandNear(const AcGePoint3d& point) override;

    const PvProfiledBar* GetBar() const { return m_bar; }
    // Section coordinates (turned, mirrored and moved by the insertion) into the
    // world, where the bar stands (StandNear); false without a section placement.
    bool GetPlacementMatrix(AcGeMatrix3d& matrix) const;

private:
    const AcDbCurve* OwnCurve() const;

    // Where a curved bar stands since StandNear: the motion from its start, and how far
    // along its path.
    struct Standing {
        AcGeMatrix3d motion;
        double along = 0.0;
    };

    const PvSteelData* m_entity;
    const PvProfiledBar* m_bar;
    std::optional<Standing> m_standing;
    // The own curve of a curved bar, read once.
    mutable std::unique_ptr<AcDbCurve> m_ownCurve;
};
