/*
 * Files the drawing afresh in memory and words the first place where a file's bytes part from that
 * image. FileVerdict reads the file, FileDifference finds the offset, and PartAt turns the offset
 * into the head, a record or the end. An empty difference means agreement, so each failure on the
 * way must yield some text.
 */
#include "file_verdict.h"

#include <algorithm>

#include "acdb/drawing_file.h"
#include "acrx/error_status.h"
#include "win32/file_io.h"

namespace drawingprobe {
namespace {

std::string_view LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The part of the image that holds the byte at `at` (within the image).
std::string PartAt(const AcDbDrawingFileImage& image, std::size_t at) {
    if (at < image.headSize) return "its head";
    // The search needs the records in order of their end, which is exclusive: with ends 100 and
    // 150, offset 100 belongs to the second record.
    const auto record = std::upper_bound(image.records.begin(), image.records.end(), at,
                                         [](std::size_t offset, const auto& r) { return offset < r.end; });
    if (record == image.records.end()) return "its end";
    return "the record of object " + record->handle.asciiText() + " (" + record->className + ")";
}

}  // namespace

std::string FileDifference(AcDbDatabase& drawing, std::string_view file) {
    AcDbDrawingFileImage image;
    if (const Acad::ErrorStatus es = acdbDrawingFileImage(&drawing, image); es != Acad::eOk)
        return std::string("the drawing cannot be filed (") + acadErrorStatusText(es) + ")";
    const std::string_view written = image.bytes;
    const std::size_t common = std::min(written.size(), file.size());
    // Only the common length is compared, so when one side is a prefix of the other, at equals
    // common and the sizes decide below.
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(common), file.begin()).first -
        written.begin());
    if (at < common) return PartAt(image, at) + " differs";
    // Here at is the file's size, the offset of the first byte it lacks.
    if (file.size() < written.size()) return "it ends inside " + PartAt(image, at);
    if (file.size() > written.size()) return "it holds bytes after the last record";
    return "";
}

std::string FileVerdict(AcDbDatabase& drawing, const std::string& path) {
    const std::string name(LastPart(path));
    const pv::win32::FileContents file = pv::win32::ReadWholeFile(path, kMaxDrawingFileBytes);
    std::string difference;
    if (file.error != 0)
        difference = "it cannot be read: " + file.Problem();
    else if (!file.exists)
        difference = "it is not there";
    else
        difference = FileDifference(drawing, file.bytes);
    if (difference.empty()) return "\"" + name + "\" holds the drawing.";
    return "\"" + name + "\" does not hold the drawing: " + difference + ".";
}

}  // namespace drawingprobe
