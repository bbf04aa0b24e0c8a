#pragma once
// Whether a drawing's file holds the drawing in memory: the file holds it when its bytes
// are, to the last, those a save of the drawing would write now (acdbDrawingFileImage,
// every object filed anew), so no byte a save writes escapes the verdict.

#include <string>
#include <string_view>

class AcDbDatabase;

namespace drawingprobe {

// Where the file's bytes first part from those a save of the drawing writes ("its head
// differs", "the record of object 1F (AcDbLine) differs", "it ends inside …", "it holds
// bytes after the last record"); empty when they are the same.
std::string FileDifference(AcDbDatabase& drawing, std::string_view file);

// The probe's line on the file at path: it holds the drawing, or it does not and where
// it first differs (or why it cannot be read). Named by the path's last part.
std::string FileVerdict(AcDbDatabase& drawing, const std::string& path);

}  // namespace drawingprobe
