/*
 * Asks the user for a point by dragging and returns it, a keyword or the reason for ending as a
 * result code. doIt starts the drag, which calls sampler repeatedly to read the cursor. Object
 * snap is saved on construction, switched off while sampling and restored by the destructor, so it
 * stays off between doIt calls.
 */
#include "PvBaseTools/PointJig.h"

#include "acdbgeom/line.h"
#include "aced/system_variables.h"
#include "acrx/result_codes.h"

namespace {

short GetOsmode() {
    resbuf value;
    return acedGetVar("OSMODE", &value) == RTNORM ? value.resval.rint : 0;
}

void SetOsmode(short mode) {
    resbuf value;
    value.restype = RTSHORT;
    value.resval.rint = mode;
    acedSetVar("OSMODE", &value);
}

}  // namespace

CPointJig::CPointJig() : savedOsmode_(GetOsmode()) {}

CPointJig::~CPointJig() {
    delete dragged_;
    SetOsmode(savedOsmode_);
}

void CPointJig::SetKeyWords(const CStringArray& keywords) { keywords_.Copy(keywords); }

AcDbEntity* CPointJig::entity() const { return dragged_; }

int CPointJig::doIt(AcGePoint3d& point) {
    delete dragged_;
    // The jig owns this zero-length line and deletes it on the next run or on destruction.
    dragged_ = new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin);
    point = point_;
    keyword_.Empty();
    const DragStatus status = drag();
    point = point_;
    if (status == kNormal) return RTNORM;
    if (status >= kKW1 && status <= 29) {
        // Status 1 stands for the first keyword, hence the shift by one. A status beyond the list
        // still returns RTKWORD, with the keyword left empty.
        if (status <= keywords_.GetSize()) keyword_ = keywords_[status - 1];
        return RTKWORD;
    }
    if (status == kCancel) return RTCAN;
    if (status == kNull) return RTNONE;
    return RTERROR;
}

AcEdJig::DragStatus CPointJig::sampler() {
    SetOsmode(0);
    setUserInputControls(kNullResponseAccepted | kNoZeroResponseAccepted | kNoNegativeResponseAccepted |
                         kAccept3dCoordinates);
    setSpecialCursorType(kEntitySelect);
    CString keywordText;
    for (int i = 0; i < keywords_.GetSize(); ++i) keywordText += keywords_[i] + " ";
    setKeywordList(keywordText);
    const AcGePoint3d before = point_;
    const DragStatus status = acquirePoint(point_);
    // A move of less than 1e-6 is reported as no change, which spares a redraw.
    if (status == kNormal && point_.distanceTo(before) < 1e-6) return kNoChange;
    return status;
}
