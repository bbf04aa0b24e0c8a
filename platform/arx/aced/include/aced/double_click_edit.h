#pragma once
// The double-click protocol: a module attaches one object of a class derived from
// AcDbDoubleClickEdit to an entity class (AcRxClass::addX), and the editor calls it
// when the user double-clicks an entity of that class or of a class derived from it.
// startEdit gets the entity open for read, which it takes over and closes, and the
// picked point; finishEdit follows when startEdit returns. Both run as a command named
// kDoubleClickCommand: the document locked, and what they change recorded in one undo
// step (the step of the command that runs, if one does).

#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "acrx/rx_object.h"

class AcDbEntity;

class AcDbDoubleClickEdit : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDoubleClickEdit);

    virtual void startEdit(AcDbEntity* pEnt, AcGePoint3d pt) = 0;
    virtual void finishEdit() = 0;
};

namespace aced {

// The name the editor reactors and the undo step know a double-click's edit by.
inline constexpr const char* kDoubleClickCommand = "DOUBLECLICK";

// What a double-click on an entity did.
enum class DoubleClickResult {
    kEdited,  // the entity's class has a double-click edit, which ran
    kNoEdit,  // it has none: nothing happens
    kNotOpenable,  // the entity could not be opened for read
};

// Double-clicks the entity at the point, as the editor does for a user's click.
DoubleClickResult doubleClickEntity(AcDbObjectId id, const AcGePoint3d& point);

}  // namespace aced
