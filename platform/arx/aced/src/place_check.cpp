// The place check protocol: the entity's class (or its nearest ancestor) answers with the
// check a module attached, if any.

#include "aced/place_check.h"

#include "acdb/entity.h"
#include "acrx/rx_class.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcEdPlaceCheck, AcRxObject, "")

namespace aced {

Acad::ErrorStatus checkPlace(const AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eOk;
    auto* check = AcEdPlaceCheck::cast(entity->isA()->queryX(AcEdPlaceCheck::desc()));
    return check != nullptr ? check->checkPlace(entity) : Acad::eOk;
}

}  // namespace aced
