// The ".commit" list of an export set that a killed writer left in its staging folder,
// read by the next export into the folder. Whatever the list holds, settling the
// interrupted set removes the staging folder and moves in exactly the staged plain
// files the list names on a line of their own: nothing else of the folder changes,
// nothing is written outside it, and no link or folder is moved in.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "win32/file_set.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStaging = ".pvset.k4Tq9Z";

// Every entry under the folder with its bytes ("->" and the target for a link, "/" for a
// folder).
std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            entries[name] = "->" + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            entries[name] = "/";
        else
            entries[name] = pv::fuzz::ReadBytes(entry.path().string());
    }
    return entries;
}

std::set<std::string> Lines(std::string_view text) {
    std::set<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path root = pv::fuzz::ScratchFile("settle");
    fs::remove_all(root);
    const fs::path folder = root / "bills";
    const fs::path staging = folder / kStaging;
    fs::create_directories(staging / "sheets");
    fs::create_directories(root / "elsewhere");
    pv::fuzz::WriteBytes((folder / "a.xls").string(), "old a");
    pv::fuzz::WriteBytes((folder / "keep.txt").string(), "kept");
    pv::fuzz::WriteBytes((root / "elsewhere" / "a.xls").string(), "outside");
    pv::fuzz::WriteBytes((staging / "a.xls").string(), "new a");
    pv::fuzz::WriteBytes((staging / "b.xls").string(), "new b");
    pv::fuzz::WriteBytes((staging / "sheets" / "c.xls").string(), "new c");
    fs::create_symlink("/etc/hostname", staging / "link.xls");
    pv::fuzz::WriteBytes((staging / ".commit").string(), pv::fuzz::AsText(data, size));

    const std::vector<std::string> settled = pv::win32::SettleInterruptedSets(folder.string());
    pv::fuzz::Require(settled == std::vector<std::string>{kStaging}, "the interrupted set is settled");

    const std::set<std::string> listed = Lines(pv::fuzz::AsText(data, size));
    std::map<std::string, std::string> expected{{"bills", "/"},
                                                {"bills/a.xls", "old a"},
                                                {"bills/keep.txt", "kept"},
                                                {"elsewhere", "/"},
                                                {"elsewhere/a.xls", "outside"}};
    if (listed.contains("a.xls")) expected["bills/a.xls"] = "new a";
    if (listed.contains("b.xls")) expected["bills/b.xls"] = "new b";
    const std::map<std::string, std::string> found = Entries(root);
    std::string want, got;
    for (const auto& [name, bytes] : expected) want += name + ": " + bytes + "\n";
    for (const auto& [name, bytes] : found) got += name + ": " + bytes + "\n";
    pv::fuzz::RequireSame(want, got, "the folder after settling");
    return 0;
}
