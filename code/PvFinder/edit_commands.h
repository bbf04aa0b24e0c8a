#pragma once

#include "acge/point3d.h"
#include "mfc/cstring.h"

namespace pvfinder {

// gjsc: erases the steel members the user selects.
void DeleteMembers();
// glqi: highlights the steel members of the previous selection and shows their names.
void HighlightPrevious();
// pyfz: offset copies of beams, braces, purlins and ties.
void OffsetCopy();
// mcgh: another attribute name of the group for the selected members.
void RenameMembers();
// rptsearch, rbbsearch: reverse lookups from the component manager and the report.
void LookupForComponentManager();
void LookupForReport();
// The zoom command that shows the box with a margin.
CString ZoomCommand(const AcGePoint3d& min, const AcGePoint3d& max);

}  // namespace pvfinder
