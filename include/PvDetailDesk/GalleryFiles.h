#pragma once
// The files of an equipment gallery folder (the project's unpacked equipment folder,
// or an unpacked source gallery, laid out alike):
//   PvSteelEquipment.equ      the equipment library;
//   <key>.dwg                 a holder's drawing, blocks "<index>@0" (2D) and "<index>@1" (3D);
//   <key>@2d.slb, <key>@3d.slb  its 2D and 3D slide libraries, one slide per equipment
//                             in list order, named by node index.
// A holder's file key is its index path with "\" replaced by "$": numbers joined by
// "$", nothing else, so a key never names a file outside the folder. A path the
// library does not know has no key, and no file is ever named by an ending alone.

#include "PvDetailDesk_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CReadEqu;

namespace gallery {

// Whether the text is a file key: numbers joined by "$" ("4$1$2").
PVDETAILDESK_EXPORT bool IsFileKey(const CString& key);
// The key of an index path ("1\2" -> "1$2"); empty when that is no file key.
PVDETAILDESK_EXPORT CString FileKeyOfIndexPath(const CString& indexPath);
// The key of a name path in the project library, or of a source library; empty when
// the library does not know the path.
PVDETAILDESK_EXPORT CString NameToFileKey(const CString& namePath);
PVDETAILDESK_EXPORT CString SourceFileKey(CReadEqu& source, const CString& namePath);

// The project's equipment folder with a trailing separator, and its library file.
PVDETAILDESK_EXPORT CString EquipDirSlash();
PVDETAILDESK_EXPORT CString LibraryFilePath();

struct HolderFiles {
    CString drawing;
    CString slides2d;
    CString slides3d;
};
// The three files of the holder of that key in a folder (ending with a separator);
// false, files left empty, for a text that is no file key.
PVDETAILDESK_EXPORT bool HolderFilesOf(const CString& folderSlash, const CString& key, HolderFiles& files);
// The file at the path, or the one beside it whose name differs only in the case of
// its letters (slide libraries written as ".SLB" by other programs); the path itself
// when there is neither.
PVDETAILDESK_EXPORT CString FindIgnoringCase(const CString& path);
// Deletes the holder's three files, slide libraries under either case of ending.
PVDETAILDESK_EXPORT void DeleteHolderFiles(const CString& folderSlash, const CString& key);

// Appends the names of the folder's entries (files and folders, without "." and
// ".."), in the order found.
PVDETAILDESK_EXPORT void ListFolderEntries(const CString& folder, CStringArray& names);
// Whether a file or folder is at the path.
PVDETAILDESK_EXPORT bool PathExists(const CString& path);
// Deletes the files of the folder (a folder among its entries stays).
PVDETAILDESK_EXPORT void EmptyFolderFiles(const CString& folder);
// Deletes the files of the folder (a folder among its entries stays) and unpacks the
// packed gallery there, within the limits of a packed gallery; false when it does not
// unpack whole (CPvAzZip says why).
PVDETAILDESK_EXPORT bool UnpackIntoEmptiedFolder(const CString& packedFile, const CString& folder);

}  // namespace gallery
