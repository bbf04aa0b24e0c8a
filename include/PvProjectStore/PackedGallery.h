#pragma once
// A packed equipment gallery ("equipment.Zpf", or one the user imports) unpacks only
// within limits set from the formats of the files a gallery holds, each no larger than
// its reader accepts: a holder drawing 1 GiB, a slide library 64 MiB, a slide 16 MiB,
// the library and any other entry 256 MiB (the XML readers' limit); all entries
// together at most 4 GiB - 1, the most the packed format holds without its 64-bit
// extension. A larger entry is refused before anything is written, and writing stops
// at the limit whatever the archive declares (see docs/design/slides-and-gallery.md).

#include "PackWrap/PackWrap.h"
#include "PvProjectStore_export.h"
#include "mfc/cstring.h"

// The limits of a packed gallery.
PVPROJECTSTORE_EXPORT pv::packwrap::UnpackLimits PackedGalleryLimits();

// Unpacks a packed gallery into the folder within those limits; false with the reason in
// CPvAzZip::GetLastError and its kind in CPvAzZip::GetLastUnpackFailure.
PVPROJECTSTORE_EXPORT bool UnpackGallery(const CString& packedFile, const CString& folder);

// What is wrong with a packed gallery that did not unpack, as a message says it:
// "已损坏" (damaged), "过大" (too large), "含有不安全的文件名" (an unsafe entry name),
// "打不开" (cannot be read), "不能解包到临时文件夹" (cannot be written out).
PVPROJECTSTORE_EXPORT CString PackedGalleryProblem(pv::packwrap::UnpackFailure failure);
