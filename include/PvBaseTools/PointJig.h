#pragma once
// A drag that asks for one point while offering keywords. Running object snaps are
// off from the first sample until the jig is destroyed, and then restored.
#include "PvBaseTools_export.h"
#include "aced/jig.h"
#include "acge/point3d.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class AcDbLine;

class PVBASETOOLS_EXPORT CPointJig : public AcEdJig {
public:
    CPointJig();
    ~CPointJig() override;
    CPointJig(const CPointJig&) = delete;
    CPointJig& operator=(const CPointJig&) = delete;

    void SetKeyWords(const CStringArray& keywords);
    CString GetKeyWord() const { return keyword_; }
    AcGePoint3d GetPoint() const { return point_; }

    // RTNORM for a point, RTKWORD for a keyword, RTCAN, RTNONE for an empty answer,
    // RTERROR otherwise; the argument holds the current point on return.
    int doIt(AcGePoint3d& point);

    DragStatus sampler() override;
    Adesk::Boolean update() override { return true; }
    AcDbEntity* entity() const override;

private:
    AcGePoint3d point_;
    CString keyword_;
    CStringArray keywords_;
    AcDbLine* dragged_ = nullptr;
    short savedOsmode_ = 0;
};
