#pragma once
// The place check: a module attaches one object of a class derived from AcEdPlaceCheck to
// an entity class (AcRxClass::addX), and every edit that gives an entity of that class (or
// of a class derived from it) a new place asks it whether the entity may stand there: the
// host's MOVE and COPY once every entity of the selection has its new place, a module's
// command before it adds a copy it made. A class refuses, say, an entity that would lie
// on an equal one the drawing counts once; it tells the user why itself.

#include "acrx/error_status.h"
#include "acrx/rx_object.h"

class AcDbEntity;

class AcEdPlaceCheck : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdPlaceCheck);

    // eOk when the entity (open for read, or not yet in a drawing) may stand where it is;
    // otherwise why not (eDuplicateKey: an equal entity stands there), told to the user.
    virtual Acad::ErrorStatus checkPlace(const AcDbEntity* entity) = 0;
};

namespace aced {

// The place check of the entity's class or its nearest ancestor; eOk when it has none.
Acad::ErrorStatus checkPlace(const AcDbEntity* entity);

}  // namespace aced
