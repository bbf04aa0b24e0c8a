#pragma once

namespace pvfinder {

// gjsc: erases the steel members the user selects.
void DeleteMembers();
// glqi: highlights the steel members of the previous selection and shows their names.
void HighlightPrevious();
// pyfz: offset copies of beams, braces, purlins and ties.
void OffsetCopy();
// mcgh: another attribute name of the group for the selected members.
void RenameMembers();

}  // namespace pvfinder
