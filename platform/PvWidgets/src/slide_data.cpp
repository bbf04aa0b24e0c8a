/*
 * Reads, names and saves single slides and slide libraries, and reports a failed read or write as
 * a plain false. File bytes come in whole through ReadFile, pass the SlideFile decoders and end up
 * in slide objects; saving runs the other way and replaces the target file in one step. A library
 * owns its slides. Names are held as GBK bytes and converted only in GetName and SetName.
 */
#include <cstring>

#include "PvWidgets/SldFileData.h"
#include "SlideFile/SlideLibrary.h"
#include "SlideFile/SlideRaster.h"
#include "win32/codepage.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace {

// A default Slide is 0 by 0, which IsValid refuses; one dot without vectors is the smallest area
// that can be saved and read back.
pv::slide::Slide BlankSlide() {
    pv::slide::Slide slide;
    slide.width = 1;
    slide.height = 1;
    return slide;
}

// Bounded by the buffer size, so a name that fills the buffer without a zero byte is not read past
// its end.
std::string NameBytes(const CSldFileData& slide) {
    return std::string(slide.m_szName, strnlen(slide.m_szName, sizeof slide.m_szName));
}

// The whole file, or nothing when it cannot be read within the limit.
std::optional<std::string> ReadFile(const CString& path, std::size_t limit) {
    pv::win32::FileContents contents = pv::win32::ReadWholeFile(pv::path::ToNative(path.view()), limit);
    if (!contents.exists || contents.error != 0) return std::nullopt;
    return std::move(contents.bytes);
}

}  // namespace

CSldFileData::CSldFileData() : slide_(BlankSlide()) { std::memset(m_szName, 0, sizeof m_szName); }

bool CSldFileData::ReadSldFile(const CString& path) {
    // Reset first, so a failed read leaves the blank slide and not the earlier picture.
    slide_ = BlankSlide();
    const std::optional<std::string> bytes = ReadFile(path, pv::slide::kMaxSlideBytes);
    if (!bytes) return false;
    std::optional<pv::slide::Slide> slide = pv::slide::Decode(*bytes);
    if (!slide) return false;
    slide_ = std::move(*slide);
    return true;
}

bool CSldFileData::SaveSldFile(const CString& path) const {
    return pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), pv::slide::Encode(slide_)) == 0;
}

bool CSldFileData::SavePng(const CString& path) const {
    return pv::slide::WritePng(slide_, pv::path::ToNative(path.view())).empty();
}

void CSldFileData::CopyData(CSldFileData& target) const { target = *this; }

CString CSldFileData::GetName() const { return CString(pv::codepage::GbkToUtf8(NameBytes(*this)).c_str()); }

bool CSldFileData::SetName(const CString& name) {
    // The limit counts GBK bytes, not characters: 15 Chinese characters of two bytes make 30 and
    // fit, 16 make 32 and are refused with the old name kept. An empty name passes here, but
    // SaveAs of a library refuses it.
    const std::string bytes = pv::codepage::Utf8ToGbk(name.GetString());
    if (bytes.size() > pv::slide::kMaxNameBytes || bytes.find('\0') != std::string::npos) return false;
    std::memset(m_szName, 0, sizeof m_szName);
    std::memcpy(m_szName, bytes.data(), bytes.size());
    return true;
}

bool CSlbFileData::ReadSlb(const CString& path) {
    slides_.clear();
    const std::optional<std::string> bytes = ReadFile(path, pv::slide::kMaxLibraryBytes);
    if (!bytes) return false;
    std::optional<std::vector<pv::slide::NamedSlide>> library = pv::slide::DecodeLibrary(*bytes);
    if (!library) return false;
    for (pv::slide::NamedSlide& named : *library) {
        auto slide = std::make_unique<CSldFileData>();
        // DecodeLibrary lets through only names of 1 to 31 bytes, and the constructor has zeroed
        // the buffer, so the bytes after the copy are still zero.
        std::memcpy(slide->m_szName, named.name.data(), named.name.size());
        slide->SetSlide(std::move(named.slide));
        slides_.push_back(std::move(slide));
    }
    return true;
}

bool CSlbFileData::SaveAs(const CString& path) const {
    std::vector<pv::slide::NamedSlide> library;
    library.reserve(slides_.size());
    for (const auto& slide : slides_) {
        std::string name = NameBytes(*slide);
        // One slide without a valid name refuses the whole library, before anything is written.
        if (!pv::slide::IsValidName(name)) return false;
        library.push_back({std::move(name), slide->Slide()});
    }
    // A library the reader would refuse for its size is not written.
    const std::string bytes = pv::slide::EncodeLibrary(library);
    if (bytes.size() > pv::slide::kMaxLibraryBytes) return false;
    return pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), bytes) == 0;
}

// The library becomes the owner and will delete the slide, so it must come from new and have no
// other owner.
void CSlbFileData::AddSldData(CSldFileData* slide) {
    if (slide != nullptr) slides_.emplace_back(slide);
}

bool CSlbFileData::DeleteSldData(int index) {
    if (index < 0 || index >= GetCount()) return false;
    slides_.erase(slides_.begin() + index);
    return true;
}

bool CSlbFileData::RedrawSldData(int index, CSldFileData* slide) {
    // Owned from the first line, so a slide refused for its index is deleted too; after false the
    // caller's pointer is dead.
    std::unique_ptr<CSldFileData> owned(slide);
    if (owned == nullptr || index < 0 || index >= GetCount()) return false;
    slides_[index] = std::move(owned);
    return true;
}

// The pointers are borrowed: each lasts until its slide is deleted or replaced, or ReadSlb clears
// the list.
std::vector<CSldFileData*> CSlbFileData::GetSlbData() const {
    std::vector<CSldFileData*> slides;
    slides.reserve(slides_.size());
    for (const auto& slide : slides_) slides.push_back(slide.get());
    return slides;
}
