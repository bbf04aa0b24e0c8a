/*
 * Finds, reads and rewrites the two hive files. Loading and updating both read the whole file and
 * parse it into a hive; an update then runs the caller's change on that copy, turns it back into
 * text and replaces the file. Problems with the file go to standard error and come back as an
 * error code. No hive is kept between calls.
 */
#include "registry_store.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "win32/file_io.h"
#include "win32/error.h"

namespace pv::win32 {
namespace {

// A hive holds the suite's settings; a larger file is refused unread.
constexpr std::size_t kMaxHiveBytes = 16 * kMiB;

const char* Title(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? "pvsteel registry: local machine" : "pvsteel registry: current user";
}

// Returns ERROR_BADDB so that callers can print the reason and return in one statement.
LONG Report(const std::string& file, const std::string& what) {
    std::cerr << "registry: " << file << ": " << what << std::endl;
    return ERROR_BADDB;
}

// hive and original are assigned only after parsing succeeds, so a failed load leaves both as the
// caller had them.
LONG LoadFrom(const std::string& file, RegistryHive& hive, std::string& original) {
    FileContents contents = ReadWholeFile(file, kMaxHiveBytes);
    if (contents.error != 0) return Report(file, contents.Problem());
    std::string error;
    auto parsed = RegistryHive::Parse(contents.bytes, error);
    if (!parsed) return Report(file, error);
    hive = std::move(*parsed);
    original = std::move(contents.bytes);
    return ERROR_SUCCESS;
}

}  // namespace

// A variable that is set but empty counts as unset. PV_REGISTRY_DIR is taken as it stands, while
// the other two get a suffix: HOME=/home/u gives /home/u/.config/pvsteel/registry. An empty result
// means no folder is known, and callers must test for it.
std::string RegistryFolder() {
    if (const char* folder = std::getenv("PV_REGISTRY_DIR"); folder && *folder) return folder;
    std::filesystem::path base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        return {};
    return (base / "pvsteel" / "registry").string();
}

std::string RegistryFile(RegistryRoot root) {
    const std::string folder = RegistryFolder();
    if (folder.empty()) return {};
    return folder + (root == RegistryRoot::LocalMachine ? "/machine.reg" : "/user.reg");
}

LONG LoadHive(RegistryRoot root, RegistryHive& hive) {
    const std::string file = RegistryFile(root);
    if (file.empty()) return Report("(no folder)", "neither PV_REGISTRY_DIR nor HOME is set");
    std::string original;
    return LoadFrom(file, hive, original);
}

LONG UpdateHive(RegistryRoot root, const std::function<LONG(RegistryHive&)>& change) {
    const std::string file = RegistryFile(root);
    if (file.empty()) return Report("(no folder)", "neither PV_REGISTRY_DIR nor HOME is set");
    std::error_code ec;
    std::filesystem::create_directories(RegistryFolder(), ec);
    if (ec) return Report(file, "cannot create the folder: " + ec.message());

    // Taken before the load, so that the read, the change and the write form one step; otherwise
    // two processes could load the same text and the later write would drop the earlier change.
    FileLock lock(file);
    if (lock.error() != 0) return Report(file, std::string("cannot lock: ") + std::strerror(lock.error()));
    RegistryHive hive;
    std::string original;
    if (const LONG loaded = LoadFrom(file, hive, original); loaded != ERROR_SUCCESS) return loaded;
    // A failing change leaves here, before anything is serialized, so its partial edits vanish
    // with the local hive.
    if (const LONG result = change(hive); result != ERROR_SUCCESS) return result;
    const std::string updated = hive.Serialize(Title(root));
    // Compares text, not settings: a file laid out differently from Serialize's output is
    // rewritten even if the change did nothing.
    if (updated == original) return ERROR_SUCCESS;
    if (const int error = ReplaceFileAtomically(file, updated); error != 0) {
        Report(file, std::string("cannot write: ") + std::strerror(error));
        return ERROR_WRITE_FAULT;
    }
    return ERROR_SUCCESS;
}

}  // namespace pv::win32
