#pragma once
// The one step that makes a member for every placement command: a profiled bar of the
// attribute's section, with its kind, placement, insertion point and member layer,
// appended to model space.

#include <memory>

#include "acdb/object_id.h"
#include "mfc/cstring.h"

class AcDbCurve;
class CInsertPtDlg;
class CLHeightDlg;
class ObjProfilePos;

namespace pvhub {

// The kinds of a column, a main beam and a secondary beam.
constexpr int kColumnKind = 300;
constexpr int kMainBeamKind = 301;
constexpr int kSecondaryBeamKind = 302;

struct MemberPath {
    const AcDbCurve* curve = nullptr;  // copied into the placement; the caller keeps its own
    CLHeightDlg* levelBar = nullptr;  // when given, its level is applied to the copy first
};

// Where the member's section sits on its path (see the insertion-point bar).
struct InsertionValues {
    short point = 0;
    double xOffset = 0.0;
    double yOffset = 0.0;
    double angle = 0.0;  // degrees
};

// Makes the member with those insertion values; as below otherwise.
AcDbObjectId CreateMember(const CString& attName, int kind, std::unique_ptr<ObjProfilePos> placement,
                          const InsertionValues& insertion, const MemberPath& path = {});

// Makes the member with the insertion-point bar's values; the placement becomes the
// member's. Null when the drawing refuses the member, and when the member is refused:
// a point of its path lies beyond the levels' bound (told at once, coordinate_bound.h),
// or (counted in the open refusal tally, see member_refusals.h) its component names a
// section the catalogue lacks, its path has no length, or the drawing has a member of
// its kind and component on that path.
AcDbObjectId CreateMember(const CString& attName, int kind, std::unique_ptr<ObjProfilePos> placement,
                          CInsertPtDlg& insertBar, const MemberPath& path = {});

}  // namespace pvhub
