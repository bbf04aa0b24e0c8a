// Packed archives: an archive with an entry that would land outside the folder (an
// absolute path, a drive letter, a ".." component) is refused with nothing unpacked;
// nothing is ever written outside the folder; an archive that unpacks, packed again
// from the unpacked files, unpacks to the same files.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "PackWrap/PackWrap.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Every file below the folder by its relative name, with its bytes; a folder is listed
// as its name with a trailing "/".
Files Listing(const fs::path& folder) {
    Files files;
    std::error_code error;
    if (!fs::exists(folder, error)) return files;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it); it.increment(error)) {
        const std::string name = fs::relative(it->path(), folder).generic_string();
        if (it->is_symlink(error)) pv::fuzz::Fail("an archive unpacked a symbolic link: " + name);
        if (it->is_regular_file(error))
            files[name] = pv::fuzz::ReadBytes(it->path().string());
        else
            files[name + "/"] = "";
    }
    pv::fuzz::Require(!error, "the unpacked folder can be listed");
    return files;
}

// The files only, without the folders.
Files OnlyFiles(Files files) {
    std::erase_if(files, [](const auto& entry) { return entry.first.ends_with('/'); });
    return files;
}

std::string Names(const Files& files) {
    std::string names;
    for (const auto& [name, bytes] : files) names += name + " (" + std::to_string(bytes.size()) + " bytes)\n";
    return names;
}

void RequireSameFiles(const Files& expected, const Files& actual, std::string_view what) {
    pv::fuzz::RequireSame(Names(expected), Names(actual), what);
    for (const auto& [name, bytes] : expected) pv::fuzz::RequireSame(bytes, actual.at(name), what);
}

void Clear(const fs::path& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) pv::fuzz::Fail("cannot remove " + folder.string());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Everything happens below `root`: whatever lands there beside the folders named here
    // was written outside the folder an archive was unpacked into.
    static const fs::path root = pv::fuzz::ScratchFile("root");
    static const fs::path archive = root / "input.zpf";
    static const fs::path unpacked = root / "work" / "first";
    static const fs::path repacked = root / "repacked.zpf";
    static const fs::path again = root / "work" / "again";
    Clear(root);
    fs::create_directories(root / "work");
    pv::fuzz::WriteBytes(archive.string(), pv::fuzz::AsText(data, size));

    const bool read = CPvAzZip::PvAzUnZip(archive.c_str(), unpacked.c_str());
    const Files outside = Listing(root);
    for (const auto& [name, bytes] : outside) {
        if (name == "input.zpf" || name == "work/" || name == "work/first/" || name.starts_with("work/first/"))
            continue;
        pv::fuzz::Fail("an archive wrote outside its folder: " + name);
    }
    if (!read) {
        pv::fuzz::Require(!CPvAzZip::GetLastError().IsEmpty(), "a refused archive says why");
        return 0;
    }
    pv::fuzz::Require(CPvAzZip::GetLastError().IsEmpty(), "an archive that unpacks leaves no error");
    const Files files = OnlyFiles(Listing(unpacked));
    pv::fuzz::Require(CPvAzZip::PvAzZip(unpacked.c_str(), repacked.c_str()), "unpacked files pack");
    pv::fuzz::Require(CPvAzZip::PvAzUnZip(repacked.c_str(), again.c_str()),
                      "a packed folder unpacks: " + std::string(CPvAzZip::GetLastError().GetString()));
    RequireSameFiles(files, OnlyFiles(Listing(again)), "a repacked archive unpacks to the same files");
    return 0;
}
