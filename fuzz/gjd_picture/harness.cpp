// Section pictures: a picture that reads (lines, arcs and named values) has finite bounds and a view fit of finite
// numbers, reads the same from a file and through a picture window's archive as from its text, and its lines and arcs, written
// out with every digit, read back to the same numbers. A refused picture says which
// line broke the rules.
#include <cmath>
#include <cstdint>
#include <string>

#include "PartSketch/DrawWnd.h"
#include "PartSketch/GjdPicture.h"
#include "mfc/archive.h"
#include "mfc/file.h"
#include "fuzz_support.h"

namespace {

using namespace pv::sketch;

// The way a picture window reads a picture: a loading archive with a 4096-byte
// buffer over the file, handed to the window's document.
pv::sketch::ReadResult ReadThroughArchive(const std::string& bytes) {
    static CDrawWnd window;
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive archive(&file, CArchive::load, 4096);
    window.ClearDoc();
    window.GetDocument()->Serialize(archive);
    return {window.GetPicture(), window.GetLastError()};
}

bool Finite(const Bounds& bounds) {
    return std::isfinite(bounds.minX) && std::isfinite(bounds.minY) && std::isfinite(bounds.maxX) &&
           std::isfinite(bounds.maxY) && bounds.minX <= bounds.maxX && bounds.minY <= bounds.maxY;
}

void RequireRefusalNamesALine(const ReadResult& result) {
    pv::fuzz::Require(result.error.rfind("line ", 0) == 0, "a refused picture names the line: " + result.error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = pv::fuzz::ScratchFile("picture.GJD");
    const std::string input(pv::fuzz::AsText(data, size));
    const ReadResult read = ParseGjd(input);
    pv::fuzz::WriteBytes(file, input);
    const ReadResult fromFile = ReadGjdFile(file);
    const ReadResult fromArchive = ReadThroughArchive(input);
    pv::fuzz::RequireSame(read.error, fromArchive.error, "an archive refuses for the same reason as the text");
    if (!read.picture) {
        RequireRefusalNamesALine(read);
        pv::fuzz::Require(!fromFile.picture, "a refused text is refused from a file too");
        pv::fuzz::RequireSame(file + ": " + read.error, fromFile.error, "a file is refused for the same reason");
        return 0;
    }
    pv::fuzz::Require(read.error.empty(), "a picture that reads has no error");
    pv::fuzz::Require(fromFile.picture.has_value(), "a picture that reads reads from a file too");
    const std::string text = WriteGjd(*read.picture);
    pv::fuzz::RequireSame(text, WriteGjd(*fromFile.picture), "a file reads the same picture as its text");
    pv::fuzz::Require(fromArchive.picture.has_value(), "a picture that reads reads through an archive too");
    pv::fuzz::RequireSame(text, WriteGjd(*fromArchive.picture), "an archive reads the same picture as the text");

    const Bounds bounds = read.picture->GetBounds();
    pv::fuzz::Require(
        bounds.empty == (read.picture->lines.empty() && read.picture->arcs.empty() && read.picture->values.empty()),
        "only a picture without elements has empty bounds");
    if (!bounds.empty) {
        pv::fuzz::Require(Finite(bounds), "a picture that reads has finite bounds");
        const ViewFit fit = FitToView(bounds, 640, 480);
        pv::fuzz::Require(
            std::isfinite(fit.scale) && fit.scale > 0 && std::isfinite(fit.offsetX) && std::isfinite(fit.offsetY),
            "a picture that reads fits a view");
    }

    const ReadResult again = ParseGjd(text);
    pv::fuzz::Require(again.picture.has_value(), "a picture written out reads back: " + again.error);
    pv::fuzz::RequireSame(text, WriteGjd(*again.picture), "a picture written out reads back the same");
    return 0;
}
