#pragma once
// What every fuzz harness and seed writer shares: a scratch folder of its own, whole
// file reads and writes, and the check that turns a broken round trip into a crash the
// fuzzer reports.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pv::fuzz {

// A folder of this process under $TMPDIR (else /tmp), created on first use and
// removed when the process ends normally.
const std::string& ScratchFolder();
// A path inside the scratch folder.
std::string ScratchFile(std::string_view name);

// Whole files; a write or a read that fails ends the process (a harness fault, not
// a finding of the reader).
void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);
void Remove(const std::string& path);

// Prints what went wrong and aborts, so the fuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what);
inline void Require(bool condition, std::string_view what) {
    if (!condition) Fail(what);
}
// Fails when the two texts differ, showing where.
void RequireSame(std::string_view expected, std::string_view actual, std::string_view what);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Whether a text read from a code page 936 file is written back as it was read.
// Every byte sequence of a code page 936 text converts both ways, but a text an archive
// holds in its wide form may have characters code page 936 cannot hold, and the writers
// write code page 936: harnesses of such files skip those inputs.
bool SurvivesCodePage936(std::string_view utf8);
// The texts (anything with view()), one a line; nothing when one of them would not be
// written back as it was read.
template <class Texts>
std::optional<std::string> CodePage936Listing(const Texts& texts) {
    std::string listing;
    for (const auto& text : texts) {
        if (!SurvivesCodePage936(text.view())) return std::nullopt;
        listing.append(text.view());
        listing += '\n';
    }
    return listing;
}

// An XML file declared UTF-8, converted to code page 936 under a declaration that
// says so ("GBK"), as an older installation's file is.
std::string DeclaredCodePage936(std::string_view utf8Xml);

// Readers that report damage on std::cerr would flood the fuzzer's output: this
// discards what goes to std::cout and std::cerr (Fail still prints).
void QuietStandardStreams();

// Seed writers: the corpus folder from the command line (created when missing).
std::string SeedFolder(int argc, char** argv);

}  // namespace pv::fuzz
