/*
 * Gives harnesses their files, checks and quiet streams. Failed checks and most file faults end in
 * Fail, which aborts, so callers need not test results. The scratch folder is made by the first
 * call that asks for a path in it.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "win32/codepage.h"

namespace pv::fuzz {
namespace {

class Scratch {
public:
    Scratch() {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. mkdtemp writes the unique name over the X's in place,
        // so the pattern must be a writable string.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/pvfuzz.XXXXXX";
        if (!mkdtemp(pattern.data())) Fail("cannot create a scratch folder under " + pattern);
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

const std::string& ScratchFolder() {
    // One static object per process: its destructor removes the folder at normal exit, but an
    // abort skips it and leaves the files behind.
    static const Scratch scratch;
    return scratch.path();
}

std::string ScratchFile(std::string_view name) { return ScratchFolder() + "/" + std::string(name); }

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is buffered, so a full disk shows in the stream's state only after
    // this.
    out.close();
    if (!out) Fail("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

void Remove(const std::string& path) {
    std::error_code error;
    // A missing file is not an error here; only a removal that fails is.
    std::filesystem::remove(path, error);
    if (error) Fail("cannot remove " + path + ": " + error.message());
}

void Fail(std::string_view what) {
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

void RequireSame(std::string_view expected, std::string_view actual, std::string_view what) {
    if (expected == actual) return;
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    // If one text is the start of the other, the position is the shorter length: "abc" against
    // "abcd" differs at byte 3.
    Fail(std::string(what) + ": " + std::to_string(expected.size()) + " bytes and " + std::to_string(actual.size()) +
         " bytes, first difference at byte " + std::to_string(at));
}

bool SurvivesCodePage936(std::string_view utf8) { return codepage::GbkToUtf8(codepage::Utf8ToGbk(utf8)) == utf8; }

std::string DeclaredCodePage936(std::string_view utf8Xml) {
    std::string gbk = codepage::Utf8ToGbk(utf8Xml);
    const std::string declared = "encoding=\"UTF-8\"";
    // ASCII is the same in both encodings, so the declaration can be sought after the conversion.
    const std::size_t at = gbk.find(declared);
    Require(at != std::string::npos, "the file declares its encoding");
    gbk.replace(at, declared.size(), "encoding=\"GBK\"");
    return gbk;
}

void QuietStandardStreams() {
    // A stream without a buffer goes bad and drops its output, while C stdio, which Fail uses, is
    // untouched.
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
}

std::string SeedFolder(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        std::exit(2);
    }
    std::filesystem::create_directories(argv[1]);
    return argv[1];
}

}  // namespace pv::fuzz
