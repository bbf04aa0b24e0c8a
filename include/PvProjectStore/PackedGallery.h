#pragma once
// A packed equipment gallery ("equipment.Zpf", or one the user imports) unpacks only
// within limits set from the formats of the files a gallery holds, each no larger than
// its reader accepts: a holder drawing 1 GiB, a slide library 64 MiB, a slide 16 MiB,
// the library and any other entry 256 MiB (the XML readers' limit); all entries
// together at most 1 GiB and 20 000 entries, far beyond any real gallery (the system
// gallery holds 24 files of 92 KB in all; a project's own gallery adds three files a
// type), so a hostile file
// cannot fill the temporary folder or hold up every open. A larger entry is refused
// before anything is written, writing stops at the limit whatever the archive
// declares, and an entry bringing other than the bytes it states is damaged (see
// docs/design/slides-and-gallery.md).

#include <cstdint>

#include "PackWrap/PackWrap.h"
#include "PvProjectStore_export.h"
#include "mfc/cstring.h"

inline constexpr std::uint64_t kMaxGalleryBytes = std::uint64_t{1} << 30;
inline constexpr std::uint64_t kMaxGalleryEntries = 20000;

// The limits of a packed gallery.
PVPROJECTSTORE_EXPORT pv::packwrap::UnpackLimits PackedGalleryLimits();

// Unpacks a packed gallery into the folder within those limits; false with the reason in
// CPvAzZip::GetLastError and its kind in CPvAzZip::GetLastUnpackFailure.
PVPROJECTSTORE_EXPORT bool UnpackGallery(const CString& packedFile, const CString& folder);

// What is wrong with a packed gallery that did not unpack, as a message says it:
// "已损坏" (damaged), "过大" (too large), "含有不安全的文件名" (an unsafe entry name),
// "打不开" (cannot be read), "不能解包到临时文件夹" (cannot be written out).
PVPROJECTSTORE_EXPORT CString PackedGalleryProblem(pv::packwrap::UnpackFailure failure);
