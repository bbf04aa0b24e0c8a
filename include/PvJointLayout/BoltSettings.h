#pragma once
// The settings a bolt group takes from the node variables of its variable item.

#include "PvJointLayout_export.h"
#include "acrx/ac_array.h"
#include "mfc/cstring.h"

class CVarItemDesc;

struct PVJOINTLAYOUT_EXPORT CBoltGroupSettings {
    // Takes "Name", "Len", "BoltType" and "BoltGrade" from every item of that name.
    // A group whose items name no "BoltType" gets the type the project chose; the
    // project's settings are read only then, as nearly every group names its own.
    void Read(const AcArray<CVarItemDesc*>& items, const CString& itemName);

    CString materialName;
    CString lengthText;
    int materialCode = 1;
    int boltGrade = 7;
    int boltType = 0;
};

class CBoltDesc;
class CGeResolver;
class AcGeMatrix3d;

// The settings and sizes of one single bolt (an anchor bolt with its washer plate).
struct PVJOINTLAYOUT_EXPORT CBoltSettings {
    // Materials from the item the length expression names ("_A1_Len" names A1),
    // sizes from the expressions (0 when one does not evaluate), and the washer
    // plate's angle from the base member's section placement (null: none).
    void Calculate(const CBoltDesc& desc, const AcArray<CVarItemDesc*>& items, CGeResolver& resolver,
                   const AcGeMatrix3d* basePlacement);

    // The angle, counter-clockwise from the X axis in [0, 2π), of the placement's
    // local Y axis seen from above: the washer plate follows the column section.
    static double WasherAngle(const AcGeMatrix3d* basePlacement);

    CString materialName;
    int materialCode = 1;
    int washerMaterialCode = 1;
    double diameter = 0.0;
    double length = 0.0;
    double washerLength = 0.0;
    double washerWidth = 0.0;
    double washerThick = 0.0;
    double angle = 0.0;
};
