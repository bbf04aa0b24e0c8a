/*
 * Packs named slides into one file and unpacks them: a padded header, a directory of names and
 * offsets closed by an all-zero entry, then the slides back to back. The decoder accepts only this
 * exact arrangement, so it walks one position through the directory and the slides and compares
 * each stored offset with it.
 */
#include <algorithm>

#include "SlideFile/SlideLibrary.h"
#include "little_endian.h"

namespace pv::slide {

namespace {

using namespace detail;

// The length of 21 takes in the literal's closing zero byte; the header is padded with zeros after
// it in any case.
constexpr std::string_view kLibraryMagic{"PvSlide Library 1\r\n\x1A", 21};
constexpr std::size_t kLibraryHeaderBytes = 32;
constexpr std::size_t kEntryBytes = kNameField + 4;

}  // namespace

bool IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameBytes && name.find('\0') == std::string_view::npos;
}

std::string EncodeLibrary(const std::vector<NamedSlide>& slides) {
    std::string out(kLibraryMagic);
    out.resize(kLibraryHeaderBytes, '\0');
    std::vector<std::string> bodies;
    bodies.reserve(slides.size());
    for (const NamedSlide& named : slides) bodies.push_back(Encode(named.slide));
    // The first slide follows the header, the directory and its closing entry: with two slides at
    // 32 + 3 * 36 = 140. If the first has one vector, 33 bytes, the second starts at 173. The
    // offsets need these sizes, so the slides are encoded beforehand.
    std::size_t offset = kLibraryHeaderBytes + (slides.size() + 1) * kEntryBytes;
    for (std::size_t i = 0; i < slides.size(); ++i) {
        std::string field = slides[i].name;
        field.resize(kNameField, '\0');
        out += field;
        PutU32(out, static_cast<std::uint32_t>(offset));
        offset += bodies[i].size();
    }
    out.append(kEntryBytes, '\0');
    for (const std::string& body : bodies) out += body;
    return out;
}

std::optional<std::vector<NamedSlide>> DecodeLibrary(std::string_view bytes) {
    if (bytes.size() < kLibraryHeaderBytes || bytes.size() > kMaxLibraryBytes) return std::nullopt;
    std::string header(kLibraryMagic);
    header.resize(kLibraryHeaderBytes, '\0');
    if (bytes.substr(0, kLibraryHeaderBytes) != header) return std::nullopt;

    struct Entry {
        std::string name;
        std::size_t offset;
    };
    std::vector<Entry> entries;
    std::size_t at = kLibraryHeaderBytes;
    for (;; at += kEntryBytes) {
        // Every step forward was checked against the size before, so at never passes the end and
        // the subtraction can't wrap.
        if (bytes.size() - at < kEntryBytes) return std::nullopt;
        const std::string_view field = bytes.substr(at, kNameField);
        const std::size_t end = std::min(field.find('\0'), field.size());
        // The name and zeros after it, so that a library writes back as it was read.
        if (end == kNameField || field.find_first_not_of('\0', end) != std::string_view::npos) return std::nullopt;
        const std::size_t offset = GetU32(bytes, at + kNameField);
        if (end == 0) {
            if (offset != 0) return std::nullopt;
            // The break skips the loop's own step, so the closing entry is stepped over here; at
            // is then where the first slide must start.
            at += kEntryBytes;
            break;
        }
        entries.push_back({std::string(field.substr(0, end)), offset});
    }

    std::vector<NamedSlide> slides;
    slides.reserve(entries.size());
    for (const Entry& entry : entries) {
        // Requiring the offset to equal the running position rules out gaps, overlaps and
        // reordered slides. Names are not compared, so duplicates are accepted.
        if (entry.offset != at) return std::nullopt;
        const std::optional<std::size_t> size = EncodedSize(bytes.substr(at));
        if (!size) return std::nullopt;
        std::optional<Slide> slide = Decode(bytes.substr(at, *size));
        if (!slide) return std::nullopt;
        slides.push_back({entry.name, std::move(*slide)});
        at += *size;
    }
    // An empty library ends here as well, at 32 + 36 = 68 bytes.
    if (at != bytes.size()) return std::nullopt;
    return slides;
}

}  // namespace pv::slide
