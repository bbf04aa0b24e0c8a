#pragma once
// A steel entity of the drawing as member matching sees it.

#include "PvJointLayout/MatchMember.h"
#include "PvJointLayout_export.h"

class AcGeMatrix3d;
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

    const PvProfiledBar* GetBar() const { return m_bar; }
    // Section coordinates (turned, mirrored and moved by the insertion) into the
    // world; false without a section placement.
    bool GetPlacementMatrix(AcGeMatrix3d& matrix) const;

private:
    const PvSteelData* m_entity;
    const PvProfiledBar* m_bar;
};
