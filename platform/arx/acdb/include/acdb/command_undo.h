#pragma once
// Undo steps beyond the objects a command opens (AcDbDatabase::beginCommand, undo).

class AcDbDatabase;

// The running command changed something that no object of the drawing holds (a module's
// own store) and that no object's record can take back: its undo step is kept even when
// it holds no object, so that the next UNDO takes back nothing of the drawing rather than
// the command before. Nothing without a command that records undo.
void acdbKeepEmptyUndoStep(AcDbDatabase* db);
