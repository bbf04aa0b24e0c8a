#pragma once
// What the host's commands share: the working drawing, appending to model space,
// points from prompts, and the drawing's extents.

#include <optional>
#include <string>
#include <vector>

#include "acdb/extents.h"
#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "acrx/resbuf.h"

class AcDbDatabase;
class AcDbEntity;

namespace aced::commands {

AcDbDatabase* workingDb();
// Appends the entity to model space and closes it; on failure deletes it, says why
// and answers a null id.
AcDbObjectId appendToModelSpace(AcDbEntity* entity);
// The same for an entity a drawing command makes: it takes the current line type.
AcDbObjectId appendDrawn(AcDbEntity* entity);
AcGePoint3d toPoint(const ads_point p);
// The box of every visible model-space entity; empty when there is none.
AcDbExtents drawingExtents();
// Asks for a point; nullopt on Enter, Esc or a fault.
std::optional<AcGePoint3d> askPoint(const char* prompt);
// Asks for a point or a keyword of the list (blank-separated). False on Enter, Esc or
// a fault; otherwise either point is set (keyword empty) or keyword is.
bool askPointOrKeyword(const char* prompt, const char* keywords, AcGePoint3d& point, std::string& keyword);
// Asks for objects; empty when none were chosen or the command was cancelled.
std::vector<AcDbObjectId> askObjects();
// Asks for a name (a table record's), without the blanks around it; false on Enter, Esc
// or a blank answer.
bool askName(const char* prompt, std::string& name);

}  // namespace aced::commands
