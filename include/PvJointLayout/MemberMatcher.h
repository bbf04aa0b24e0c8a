#pragma once
// Member matching of a node placement: which picked member plays which role of
// the node definition, where the members meet (the node point), on which section
// side of the base member the node attaches and at which end each member meets
// the node. Every ordering of the picked members is tried; the first that passes
// the role fit, the node point and the position fit wins.

#include <vector>

#include "PvJointLayout/MatchMember.h"
#include "PvJointLayout_export.h"
#include "acge/point3d.h"

class CNodeMemberDesc;
class CNodeVariables;

// What the matching decided for one role.
struct CMemberRole {
    const CNodeMemberDesc* desc = nullptr;
    CMatchMember* member = nullptr;
    int connectSide = 0;
    // 0 the member meets the node with its start point, 1 with its end point,
    // -1 no end of it is claimed.
    int directFlag = -1;
};

using CMemberOrdering = std::vector<CMatchMember*>;

class PVJOINTLAYOUT_EXPORT CMemberMatcher {
public:
    // One role per member descriptor, in definition order; the descriptors are
    // borrowed. Results are published into `variables`.
    CMemberMatcher(std::vector<const CNodeMemberDesc*> roles, CNodeVariables& variables);

    // Failure messages go to the command line only while this is on.
    void SetOutErrorMessage(bool on) { m_messages = on; }
    bool GetOutErrorMessage() const { return m_messages; }
    // While set, ends and column feet already taken by other nodes do not count.
    void SetShowGe(bool on) { m_showGe = on; }
    bool GetShowGe() const { return m_showGe; }

    // Every ordering of the members: for A, B, C in the order ABC, ACB, BAC, BCA,
    // CBA, CAB.
    static std::vector<CMemberOrdering> GetAllMatchs(const CMemberOrdering& members);

    // Tries the orderings in turn and keeps the first that passes all three steps,
    // printing why each other one failed. False when the count differs from the
    // definition's (silently) or no ordering passes. The variables published by a
    // failed ordering are taken back.
    bool MatchMembers(const CMemberOrdering& picked);

    // The three steps, on one ordering.
    bool AdaptMemberToBar(const CMemberOrdering& ordering);
    bool GetNodePos(AcGePoint3d& point);
    bool IsSuitableForMembers();

    // The plane of side `offset` relative to the role's connect side, turned so the
    // same offset means the same side whichever way the member runs.
    bool GetPlaneOfRelSecSide(int role, int offset, AcGePlane& plane) const;
    // Whether the role's descriptor allows the section rotation angle.
    bool CheckSectRotateAngle(int role, double angle) const;

    int GetMemberNum() const { return static_cast<int>(m_roles.size()); }
    const CMemberRole& GetRole(int index) const { return m_roles[index]; }
    CMemberRole& GetRole(int index) { return m_roles[index]; }
    AcGePoint3d GetNodePoint() const { return m_nodePoint; }

    // Back to the state before any matching: no members, sides 0, no ends claimed.
    void ClearRoles();

private:
    void Message(const char* text) const;
    // Members along curves stand where the picked members meet (CMatchMember::StandNear):
    // at the end of one that comes nearest another's curve, or a lone member's foot.
    static void StandWhereTheyMeet(const CMemberOrdering& picked);
    bool AdaptColumnPair(const CMemberOrdering& ordering);
    bool ColumnFootTaken() const;
    bool NodePointOfParallel(int k, const AcGeLineSeg3d& c0, const AcGeLineSeg3d& ck);
    bool NodePointOfCrossing(int k, const AcGeLineSeg3d& c0, const AcGeLineSeg3d& ck);
    bool ChooseBaseSide(const AcGeVector3d& d0, const AcGeVector3d& dk, const AcGeLineSeg3d& ck);
    bool FitThirdMember(int k, const AcGeVector3d& d0, const AcGeVector3d& dk, const AcGePoint3d& pk);
    bool FitSideMember(int k);
    bool EndTaken(int k) const;

    std::vector<CMemberRole> m_roles;
    CNodeVariables& m_variables;
    AcGePoint3d m_nodePoint;
    bool m_messages = true;
    bool m_showGe = false;
};
