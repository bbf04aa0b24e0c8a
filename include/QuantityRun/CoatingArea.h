#pragma once
// The coating area of a member or a connection node: the surface of its solid less what
// the objects it is joined to cover. Each contact between a node and one of its members
// is intersected once and its covered area kept in the member's record of the node,
// whichever of the two is calculated first.

#include "QuantityRun_export.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"

class PvProfiledBar;
class PvSteelNode;

// The area, and its text "<solid>(实体面积) - <covered>(遮盖面积)" ("<value>(实体面积)" when
// nothing is covered). False, with the reason in `error` (and on the command line), when
// the object's own solid cannot be made.
QUANTITYRUN_EXPORT bool NodeCoatingArea(const PvSteelNode& node, double& value, CString& text, CString& error);
QUANTITYRUN_EXPORT bool MemberCoatingArea(const PvProfiledBar& bar, double& value, CString& text, CString& error);

// While one lives (a calculation run), the face solids a member built for contacts that
// came out empty are kept for its nodes, which intersect those contacts again, instead of
// being built twice; they are freed when the last of those nodes is done, or with it.
class QUANTITYRUN_EXPORT CoatingRunScope {
public:
    CoatingRunScope();
    ~CoatingRunScope();
    CoatingRunScope(const CoatingRunScope&) = delete;
    CoatingRunScope& operator=(const CoatingRunScope&) = delete;
};

// Forgets every covered area of the drawing's nodes: done when a calculation run starts.
QUANTITYRUN_EXPORT void ClearCoveredAreas();
// Forgets the covered areas that depend on the object: a node's own, or a member's at
// each of its nodes. Done whenever a member or a node changes.
QUANTITYRUN_EXPORT void ForgetCoveredAreas(const AcDbObjectId& changed);
