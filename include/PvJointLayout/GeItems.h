#pragma once
// The geometric items of a node: one point, line, plane, vector or distance per
// descriptor of the node definition, each resolved from the matched members, the
// items resolved before it and the node's variables.
//
// A resolution has three outcomes: resolved (value stored, flag set, true),
// failed (flag clear, false; retried in the next pass) and a type code the item
// does not know (true, flag and value untouched). A construction that cannot be
// made (an intersection that does not exist, a member that is not there) is a
// failure: a node is never placed from a value left over from before.

#include "PvJointLayout/GeResolver.h"
#include "PvJointLayout_export.h"

class CBaseDesc;
class CPointDesc;
class CLineDesc;
class CPlaneDesc;
class CVecDesc;
class CDistDesc;

class PVJOINTLAYOUT_EXPORT CGeBasePlace {
public:
    virtual ~CGeBasePlace() = default;
    virtual bool LocalizeSelf(CGeResolver& resolver) = 0;
    virtual const CBaseDesc* GetBaseDesc() const = 0;

    bool IsLocalized() const { return m_localized; }
    void SetLocalized(bool localized) { m_localized = localized; }
    void Reset() { m_localized = false; }

protected:
    // Stores the outcome of a construction in the flag and returns it.
    bool Settle(bool resolved) {
        m_localized = resolved;
        return resolved;
    }

private:
    bool m_localized = false;
};

class PVJOINTLAYOUT_EXPORT CPointPlace : public CGeBasePlace {
public:
    explicit CPointPlace(const CPointDesc* desc = nullptr) : m_desc(desc) {}
    bool LocalizeSelf(CGeResolver& resolver) override;
    const CBaseDesc* GetBaseDesc() const override;
    const CPointDesc* GetPointDesc() const { return m_desc; }
    AcGePoint3d GetRealPoint() const { return m_point; }

private:
    const CPointDesc* m_desc;
    AcGePoint3d m_point;
};

class PVJOINTLAYOUT_EXPORT CLinePlace : public CGeBasePlace {
public:
    explicit CLinePlace(const CLineDesc* desc = nullptr) : m_desc(desc) {}
    bool LocalizeSelf(CGeResolver& resolver) override;
    const CBaseDesc* GetBaseDesc() const override;
    const CLineDesc* GetLineDesc() const { return m_desc; }
    AcGeLineSeg3d GetRealLine() const { return m_line; }

private:
    const CLineDesc* m_desc;
    AcGeLineSeg3d m_line;
};

class PVJOINTLAYOUT_EXPORT CVecPlace : public CGeBasePlace {
public:
    explicit CVecPlace(const CVecDesc* desc = nullptr) : m_desc(desc) {}
    bool LocalizeSelf(CGeResolver& resolver) override;
    const CBaseDesc* GetBaseDesc() const override;
    const CVecDesc* GetVecDesc() const { return m_desc; }
    AcGeVector3d GetRealVec() const { return m_vec; }

private:
    bool Construct(CGeResolver& resolver);
    const CVecDesc* m_desc;
    AcGeVector3d m_vec;
};

class PVJOINTLAYOUT_EXPORT CDistPlace : public CGeBasePlace {
public:
    explicit CDistPlace(const CDistDesc* desc = nullptr) : m_desc(desc) {}
    bool LocalizeSelf(CGeResolver& resolver) override;
    const CBaseDesc* GetBaseDesc() const override;
    const CDistDesc* GetDistDesc() const { return m_desc; }
    double GetRealDist() const { return m_dist; }

private:
    const CDistDesc* m_desc;
    double m_dist = 0.0;
};

class PVJOINTLAYOUT_EXPORT CPlanePlace : public CGeBasePlace {
public:
    explicit CPlanePlace(const CPlaneDesc* desc = nullptr) : m_desc(desc) {}
    bool LocalizeSelf(CGeResolver& resolver) override;
    const CBaseDesc* GetBaseDesc() const override;
    const CPlaneDesc* GetPlaneDesc() const { return m_desc; }
    AcGePlane GetRealPlane() const { return m_plane; }

private:
    bool RelToConnectSide(CGeResolver& resolver);
    bool SidesWithFlag(CGeResolver& resolver);
    const CPlaneDesc* m_desc;
    AcGePlane m_plane;
};
