#pragma once
// The drawing file: our own container behind the DWG filer interface (it is not
// the commercial DWG format). One typed stream, as the memory filer writes it:
//
//   String "PVDRAWING", UInt32 format version (2), UInt64 next handle
//   Int32 class count, per class: String name, String DXF name, String application,
//         Int32 DWG version, Int32 maintenance version, Int32 proxy flags
//   Handle block table, layer table, viewport table, named-object dictionary,
//          model space, paper space, current layer, line-type table, UCS table,
//          current line type (the last three null when the drawing has none yet)
//   Int32 object count, per object (creation order, erased objects left out):
//         Int32 class index, Handle handle, Handle owner, UInt64 size,
//         Bytes the object's dwgOut stream (host data, then its own fields)
//
// Files are saved through the suite's atomic writer (win32/file_io.h), so a failed
// save never leaves half a drawing and a replaced file keeps its permissions.
// Format 1 lacks the line-type and UCS tables and an entity's line type; such files
// still read (their entities draw "ByLayer").
// Reading takes handles only (nothing in a file is a pointer) and refuses a file whose
// frame, owner lists or object values the host could not hold.

#include <cstddef>
#include <string>
#include <vector>

#include "acdb/handle.h"
#include "acrx/error_status.h"

class AcDbDatabase;

// A larger file is refused unread (as is anything but a regular file).
constexpr std::size_t kMaxDrawingFileBytes = std::size_t{1} << 30;

constexpr const char* kDrawingFileMagic = "PVDRAWING";
constexpr unsigned kDrawingFileVersion = 4;  // 3: viewport records keep their tile; 4: the view table
constexpr unsigned kOldestDrawingFileVersion = 1;

// The bytes a save of the drawing would write now, made in memory with every object
// filed anew: no record a save or a read kept stands in for an object, no file is
// written and the drawing's state is left as it is. What the test probes hold a file
// to, byte for byte; the parts name where a file first differs.
struct AcDbDrawingFileImage {
    struct Record {
        AcDbHandle handle;
        std::string className;
        std::size_t end;  // where the object's record ends in the bytes
    };
    std::string bytes;
    std::size_t headSize = 0;  // the format, classes, roots and object count
    std::vector<Record> records;  // in file order
};
Acad::ErrorStatus acdbDrawingFileImage(AcDbDatabase* database, AcDbDrawingFileImage& image);
