#pragma once
// The holder files of an equipment gallery: each holder's drawing "<key>.dwg" and its
// slide libraries "<key>@2d.slb" and "<key>@3d.slb", the key being the holder's index
// path with "$" for "\". The project packs, exports or backs up its gallery only while
// the folder holds every holder file that its library names and that the folder held
// when it was last unpacked or packed: a folder that lost them (a cleaner of the
// temporary folder) would put a gallery without drawings or thumbnails over the good one.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PvProjectStore_export.h"
#include "mfc/cstring.h"

// Holder file names, in lower case (a slide library may be spelled ".SLB").
using HolderFileSet = std::set<std::string>;

// Whether the library holds a node of that index path ("2\1\1").
using KnownIndexPath = std::function<bool(const CString& indexPath)>;

// The holder files among `names` (a folder's files, an archive's entries) whose key is
// a node of the library.
PVPROJECTSTORE_EXPORT HolderFileSet NamedHolderFiles(const std::vector<std::string>& names,
                                                     const KnownIndexPath& known);

// The names of the files directly in the folder; none when it cannot be listed.
PVPROJECTSTORE_EXPORT std::vector<std::string> FolderFileNames(const CString& folder);

// The files of `had` that the library still names and `has` lacks.
PVPROJECTSTORE_EXPORT HolderFileSet MissingHolderFiles(const HolderFileSet& had, const HolderFileSet& has,
                                                       const KnownIndexPath& known);

// How a message names missing files: "缺少设备库列出的<n>个文件（a、b、c…）", the first
// few by name.
PVPROJECTSTORE_EXPORT CString DescribeMissingHolderFiles(const HolderFileSet& missing);
