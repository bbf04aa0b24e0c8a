// A project's lock file (what another program, or one that ended, left beside the
// project file), read by the project store when the project is opened. Whatever the
// file says, the open either refuses and leaves the file as it was, or takes the lock:
// the file then names this process, and closing the project removes it.
//
// "$HOST" in an input stands for this computer's name, so that the seeds reach the
// locks of this computer (a live holder, a holder that ended) wherever they run.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "PvProjectStore/Project.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "win32/paths.h"
#include "win32/system_info.h"

namespace {

std::string& ProjectFile() {
    static std::string file;
    return file;
}

std::string WithThisComputer(std::string text) {
    static const std::string token = "$HOST";
    const std::string host = pv::win32::ComputerName();
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + host.size()))
        text.replace(at, token.size(), host);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    ProjectFile() = pv::path::Join(pv::fuzz::NewScratchProject(PV_SYSDATA_DIR), "p1.pvs");
    CIProject::Close();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string lock = ProjectFile() + ".lock";
    const std::string input = WithThisComputer(std::string(pv::fuzz::AsText(data, size)));
    pv::fuzz::WriteBytes(lock, input);

    const bool opened = CIProject::Open(ProjectFile().c_str(), false);
    const ProjectLockNote note = CIProject::GetLockNote();
    if (note.Refuses()) {
        pv::fuzz::Require(!opened, "a refused lock opens nothing");
        pv::fuzz::RequireSame(input, pv::fuzz::ReadBytes(lock), "a refused lock left as it was");
        pv::fuzz::Remove(lock);
        return 0;
    }
    pv::fuzz::Require(opened, "a project whose lock was taken opens");
    const std::string self = "process=" + std::to_string(getpid()) + "\n";
    pv::fuzz::Require(pv::fuzz::ReadBytes(lock).starts_with(self), "the lock names this process");
    CIProject::Close();
    pv::fuzz::Require(!pv::fuzz::Exists(lock), "closing removes the lock");
    return 0;
}
