// The double-click protocol and the editor's side of a double-click: the entity's
// class (or its nearest ancestor) answers with its edit object, if any, and the edit
// runs as a command does, so that UNDO takes back whatever it changed in one step.

#include "aced/double_click_edit.h"

#include "acdb/entity.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "acrx/rx_class.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbDoubleClickEdit, AcRxObject, "")

namespace aced {

namespace {

DoubleClickResult runEdit(AcDbObjectId id, const AcGePoint3d& point) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || entity == nullptr)
        return DoubleClickResult::kNotOpenable;
    auto* edit = AcDbDoubleClickEdit::cast(entity->isA()->queryX(AcDbDoubleClickEdit::desc()));
    if (edit == nullptr) {
        entity->close();
        return DoubleClickResult::kNoEdit;
    }
    // The edit takes the open entity over: it may upgrade it, and it closes it.
    edit->startEdit(entity, point);
    edit->finishEdit();
    return DoubleClickResult::kEdited;
}

}  // namespace

DoubleClickResult doubleClickEntity(AcDbObjectId id, const AcGePoint3d& point) {
    DoubleClickResult result = DoubleClickResult::kNotOpenable;
    AcEdCommandRunner::instance().runAsCommand(kDoubleClickCommand, [&] { result = runEdit(id, point); });
    return result;
}

}  // namespace aced
