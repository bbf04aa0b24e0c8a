/*
 * Turns a lock note into command-line wording along two paths. After a failed create or open, a
 * refusal is returned as a sentence fragment that the caller puts into its own message; after a
 * successful one, a notice is printed directly. Both describe the holder through the same helper,
 * and neither changes the note or the lock file.
 */
#include "project_lock_text.h"

#include <filesystem>

#include "acrx/acut.h"
#include "win32/system_info.h"

namespace pvprojectcmd {

namespace {

std::string FileName(const CString& path) { return std::filesystem::path(path.str()).filename().string(); }

// "user alice on host build-7, process 4242, since 2025-01-02 13:45:07 +0100".
std::string Holder(const ProjectLockNote& note) {
    std::string text;
    // User and time may be empty and are then left out with their joining words, so the shortest
    // result reads "host build-7, process 4242".
    if (!note.user.IsEmpty()) text += "user " + note.user.str() + " on ";
    text += "host " + note.host.str() + ", process " + std::to_string(note.process);
    if (!note.time.IsEmpty()) text += ", since " + note.time.str();
    return text;
}

// A program of another computer may have ended (that computer switched off, the
// network gone) without this one being able to tell: the user is told how to go on.
std::string OtherComputerHint(const ProjectLockNote& note) {
    // The names are compared exactly, so a different spelling of this computer's name also brings
    // the hint.
    if (note.host.str() == pv::win32::ComputerName()) return std::string();
    return ". This computer cannot tell whether a program of another computer still runs: remove that lock file if "
           "it does not";
}

}  // namespace

std::string LockRefusal(const ProjectLockNote& note) {
    const std::string file = "\"" + FileName(note.file) + "\"";
    switch (note.kind) {
        case ProjectLockNote::kHeld:
            return "another program has it open (" + Holder(note) + ", as its lock file " + file +
                   " says); nothing of it was read or written" + OtherComputerHint(note);
        case ProjectLockNote::kFolderHeld:
            // The other project's name is taken from the lock file's own name less its last
            // extension: "a.b.ext" gives "a.b".
            return "another program has the project \"" + std::filesystem::path(note.file.str()).stem().string() +
                   "\" of the same folder open (" + Holder(note) + ", as its lock file " + file +
                   " says), whose drawing, attribute store and results are this project's too; nothing of it was read "
                   "or written" +
                   OtherComputerHint(note);
        case ProjectLockNote::kUnreadable:
            return "its lock file " + file + " cannot be read (" + note.reason.str() +
                   "), so another program may have it open; remove that file if none has";
        // Kinds that refuse nothing, such as kTakenOver and kNotMade, end here; callers take the
        // empty text as leave to look for another cause.
        default: return std::string();
    }
}

void ReportLockTaken(const ProjectLockNote& note, const std::string& projectName) {
    const std::string file = FileName(note.file);
    // The temporary strings behind these c_str() calls live until acutPrintf returns.
    if (note.kind == ProjectLockNote::kTakenOver)
        acutPrintf(
            "Project \"%s\" was left open by a program that has ended (%s); its lock file \"%s\" is this "
            "program's now.\n",
            projectName.c_str(), Holder(note).c_str(), file.c_str());
    else if (note.kind == ProjectLockNote::kNotMade)
        acutPrintf(
            "Project \"%s\" is open without a lock: its lock file \"%s\" cannot be written (%s), so other "
            "programs are not kept from saving it.\n",
            projectName.c_str(), file.c_str(), note.reason.str().c_str());
}

}  // namespace pvprojectcmd
