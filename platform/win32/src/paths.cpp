/*
 * Takes paths apart, joins them and compares them as text, without touching the disk. Both slashes
 * count as separators on input, and ToNative and Join write the native one. The parts are views
 * into the caller's path, so they last no longer than that text.
 */
#include "win32/paths.h"

#include "win32/ascii_fold.h"

namespace pv::path {

std::size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

std::string_view FileName(std::string_view path) {
    const std::size_t cut = LastSeparator(path);
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string_view Folder(std::string_view path) {
    const std::size_t cut = LastSeparator(path);
    if (cut == std::string_view::npos) return {};
    // A separator at the very start is kept: "/a" gives "/", since an empty result would mean no
    // folder.
    return cut == 0 ? path.substr(0, 1) : path.substr(0, cut);
}

std::string_view Extension(std::string_view path) {
    const std::string_view name = FileName(path);
    const std::size_t dot = name.rfind('.');
    // A leading dot belongs to the name: ".profile" has no extension, while "a.tar.gz" gives
    // ".gz".
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot);
}

std::string_view Stem(std::string_view path) {
    const std::string_view name = FileName(path);
    return name.substr(0, name.size() - Extension(name).size());
}

// Leading separators of the name are dropped and one is added only where the folder lacks it, so
// "a/" and "/b" join without doubling. An empty folder gives the bare name.
std::string Join(std::string_view folder, std::string_view name) {
    while (!name.empty() && IsSeparator(name.front())) name.remove_prefix(1);
    std::string out = ToNative(folder);
    if (!out.empty() && out.back() != kNativeSeparator) out += kNativeSeparator;
    out += ToNative(name);
    return out;
}

std::string ToNative(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = kNativeSeparator;
    return out;
}

// Returns -1, 0 or 1. Both slashes compare equal, characters compare as unsigned bytes after
// folding, and when one text begins the other, the shorter comes first.
int CompareNoCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) {
        return static_cast<unsigned char>(IsSeparator(c) ? kNativeSeparator : win32::AsciiLower(c));
    };
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = fold(a[i]);
        const unsigned char y = fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

}  // namespace pv::path
