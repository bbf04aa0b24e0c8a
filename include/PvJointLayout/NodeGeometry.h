#pragma once
// The geometric items of one node placement and the passes that resolve them
// together with the node's own variables: an item may need a variable and a
// variable may need an item, in any order, so both are retried until everything
// has resolved or a pass makes no progress.

#include <memory>
#include <vector>

#include "PvJointLayout/GeItems.h"
#include "PvJointLayout_export.h"
#include "acrx/ac_array.h"

class CNodeVariables;
class CVarItemDesc;

// One node variable being evaluated: published as "_<item>_<variable>".
class PVJOINTLAYOUT_EXPORT CVarPlace {
public:
    CVarPlace() = default;
    CVarPlace(const CString& itemName, const CString& varName, const CString& valueText, char format);
    // Evaluates the value text and publishes it, formatted as an integer ('d',
    // truncated toward zero) or a general number ('g'); false when it does not
    // evaluate yet.
    bool CalValue(CGeResolver& resolver);
    CString GetNodeName() const { return "_" + m_itemName + "_" + m_varName; }

private:
    CString m_itemName;
    CString m_varName;
    CString m_valueText;
    char m_format = 'g';
    double m_value = 0.0;
    bool m_done = false;
};

class PVJOINTLAYOUT_EXPORT CNodeGeometry : public CGeResolver {
public:
    CNodeGeometry(CMemberMatcher& matcher, CNodeVariables& variables);
    ~CNodeGeometry() override;
    CNodeGeometry(const CNodeGeometry&) = delete;
    CNodeGeometry& operator=(const CNodeGeometry&) = delete;

    void SetOutErrorMessage(bool on) { m_messages = on; }

    // One item per descriptor, each kind in definition order.
    void AddPoint(const CPointDesc* desc);
    void AddLine(const CLineDesc* desc);
    void AddPlane(const CPlaneDesc* desc);
    void AddVec(const CVecDesc* desc);
    void AddDist(const CDistDesc* desc);
    // Every item becomes unresolved and pending again: points, lines, planes,
    // vectors, distances.
    void Reset();

    CPointPlace* FindPointByName(const CString& name) const;
    CLinePlace* FindLineByName(const CString& name) const;
    CPlanePlace* FindPlaneByName(const CString& name) const;
    CVecPlace* FindVecByName(const CString& name) const;
    CDistPlace* FindDistByName(const CString& name) const;
    bool GetDistByName(const CString& name, double& dist) const;

    // The node variables of the variable items, then resolution passes; true
    // when every variable and item resolved. Otherwise prints what did not.
    bool CalSysVariableList(const AcArray<CVarItemDesc*>& varItems);
    // One pass over the pending items; the number that failed, their names
    // appended to `failed`.
    int LocalAllGeComponent2(CString& failed);
    // One try of every unresolved item, kind by kind (points, lines, planes,
    // vectors, distances), the pending list left alone; the number that failed,
    // their names appended to `failed`.
    int LocalAllGeComponent(CString& failed);

    // What the items read.
    const CMemberRole* FindMemberByName(const CString& name) const override;
    bool GetPlaneOfRelSecSide(const CMemberRole& role, int offset, AcGePlane& plane) const override;
    bool GetPointByName(const CString& name, AcGePoint3d& point) const override;
    bool GetLineByName(const CString& name, AcGeLineSeg3d& line) const override;
    bool GetPlaneByName(const CString& name, AcGePlane& plane) const override;
    bool GetVecByName(const CString& name, AcGeVector3d& vec) const override;
    bool CalValue(const CString& expression, double& value) override;
    void AddVariableArray(const CStringArray& pairs) override;
    AcGePoint3d GetNodePoint() const override;
    bool GetOutErrorMessage() const override { return m_messages; }

private:
    template <class Item>
    int LocalizeItems(const std::vector<std::unique_ptr<Item>>& items, CString& failed);

    CMemberMatcher& m_matcher;
    CNodeVariables& m_variables;
    std::vector<std::unique_ptr<CPointPlace>> m_points;
    std::vector<std::unique_ptr<CLinePlace>> m_lines;
    std::vector<std::unique_ptr<CPlanePlace>> m_planes;
    std::vector<std::unique_ptr<CVecPlace>> m_vecs;
    std::vector<std::unique_ptr<CDistPlace>> m_dists;
    std::vector<CGeBasePlace*> m_pending;
    bool m_messages = true;
};
