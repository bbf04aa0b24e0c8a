// The limits of a packed gallery, and its unpacking within them.
#include "PvProjectStore/PackedGallery.h"

#include <string>

#include "SlideFile/Slide.h"
#include "SlideFile/SlideLibrary.h"
#include "acdb/drawing_file.h"
#include "win32/xml_text.h"

namespace {

// For a name shorter than the ending, Right gives the whole name, which then fails to match.
bool EndsWithNoCase(const std::string& name, const char* ending) {
    const CString tail = CString(name.c_str()).Right(static_cast<int>(std::char_traits<char>::length(ending)));
    return tail.CompareNoCase(ending) == 0;
}

// Anything that is no drawing, slide library or slide is held to the limit for XML files, so no
// entry goes without one.
std::uint64_t GalleryEntryLimit(const std::string& name) {
    if (EndsWithNoCase(name, ".dwg")) return kMaxDrawingFileBytes;
    if (EndsWithNoCase(name, ".slb")) return pv::slide::kMaxLibraryBytes;
    if (EndsWithNoCase(name, ".sld")) return pv::slide::kMaxSlideBytes;
    return pv::codepage::kMaxXmlFileBytes;
}

}  // namespace

// The function sets a limit for each entry by its name; the two numbers bound the gallery as a
// whole.
pv::packwrap::UnpackLimits PackedGalleryLimits() { return {GalleryEntryLimit, kMaxGalleryBytes, kMaxGalleryEntries}; }

bool UnpackGallery(const CString& packedFile, const CString& folder) {
    return CPvAzZip::PvAzUnZip(packedFile, folder, PackedGalleryLimits());
}

// Ask only after an unpacking has failed: kNone gets the same text as kDamaged.
CString PackedGalleryProblem(pv::packwrap::UnpackFailure failure) {
    using pv::packwrap::UnpackFailure;
    // Without a default case, a compiler can warn when a new kind of failure has no text here.
    switch (failure) {
        case UnpackFailure::kTooLarge: return "过大";
        case UnpackFailure::kUnsafeName: return "含有不安全的文件名";
        case UnpackFailure::kUnreadable: return "打不开";
        case UnpackFailure::kCannotWrite: return "不能解包到临时文件夹";
        case UnpackFailure::kNone:
        case UnpackFailure::kDamaged: break;
    }
    return "已损坏";
}
