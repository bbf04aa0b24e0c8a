#include "PvJointLayout/PlaceGlobal.h"

AcGeTol& CPlaceGlobal::GetGeTol() {
    static AcGeTol tolerance;
    tolerance.setEqualPoint(1.0);
    tolerance.setEqualVector(0.0001);
    return tolerance;
}
