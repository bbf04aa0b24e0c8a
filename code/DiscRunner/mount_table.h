#pragma once
// The mount table of this machine (/proc/self/mounts, fstab's format): one mount a
// line, "device folder type options ...". A folder holding a blank, a tab, a line
// break or a backslash is written there as an octal escape ("\040" for a blank), so
// a disc labelled "PV 2009" is mounted at a folder written "/media/PV\0402009".

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "launcher.h"

namespace pv::discrunner {

// The field with each "\ooo" escape (three octal digits) turned back into its byte;
// any other backslash stays as it is.
std::string DecodeMountField(std::string_view field);

// What kind of medium a file system type is mounted from.
MountKind KindOfFileSystem(const std::string& type);

// The mounts of the table, in its order, each folder decoded and without a trailing
// "/" (the root is the empty text). Lines of fewer than three fields are passed over.
std::vector<Mount> ReadMountTable(std::istream& table);

}  // namespace pv::discrunner
