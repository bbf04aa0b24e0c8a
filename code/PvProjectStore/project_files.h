#pragma once
// File chores of the project life cycle: copies between the system folder and the
// project folder, back-ups, and the files a failed creation must take back.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/cstring.h"

namespace pv::project {

CString JoinPath(const CString& folder, const char* name);

// Copies `from` to `to` as a file the project did not write (no digest is kept of it),
// replacing a file there in one step: `to` holds the whole copy or what it held before;
// false, with the file that failed (`from` could not be read, or `to` written) in
// `failed` and the system's reason in `reason`, when it could not.
bool CopyIntoProject(const CString& from, const CString& to, CString& reason, CString& failed);

// The names of every file a project of that file name keeps in its folder: the project
// file, the files of fixed names (those GetOtherProjectFiles looks for) and the copies
// each tag of kBackupTags names of each.
std::vector<std::string> NamesOfProjectFiles(const std::string& projectFileName);

// Back-ups of the project's files: "<stem><tag>.<extension>bak" beside the file
// ("main.dwg" with "_back_op" is "main_back_op.dwgbak"). Only a file read whole (or
// written whole since it was opened) is ever copied, so a damaged file never replaces
// the good copy its back-up holds.
inline constexpr const char* kOpeningBackup = "_back_op";
inline constexpr const char* kClosingBackup = "_back_cl";
inline constexpr const char* kGalleryBackup = "_op";  // the packed gallery's one back-up
// The copies set aside of a drawing when a drawing that stood in for it (one that
// could not be read, or was missing) was written in its place: its back-ups and the
// file itself, each under a name no save or back-up is ever written under. The first
// set is "main_replaced_op.dwgbak", "main_replaced_cl.dwgbak" and "main_replaced.dwgbak";
// each later set takes the next number ("main_replaced2_op.dwgbak" ...), so a set is
// never written over.
inline constexpr const char* kReplacedOpeningBackup = "_replaced_op";
inline constexpr const char* kReplacedClosingBackup = "_replaced_cl";
inline constexpr const char* kBackupTags[] = {kOpeningBackup, kClosingBackup, kGalleryBackup, kReplacedOpeningBackup,
                                              kReplacedClosingBackup};
std::string BackupName(std::string_view fileName, const char* tag);
CString BackupPath(const CString& filePath, const char* tag);
// Whether `name` is the name of a copy kept of the file named `fileName`: one of its
// back-ups or of its set-aside copies, of any set.
bool IsCopyName(std::string_view name, std::string_view fileName);
// The copies kept of the file that are there: its opening and closing back-ups, then
// its set-aside copies, set by set.
std::vector<CString> KeptCopies(const CString& filePath);
// Copies the file to its back-up, replacing the back-up in one step, unless its bytes
// differ from the digest kept of them (PvProjectStore/FileDigests.h): a damaged file
// never replaces a back-up. False when the file cannot be read, is damaged or the
// back-up cannot be written, which a message then names with the system's reason (a
// folder in its place, a full disk); `digest` receives the digest of the bytes read when they
// passed. `bytesRead`, when given, are the file's bytes as a reader just read them
// whole: they are backed up instead of the file read again.
bool WriteBackup(const CString& filePath, const char* tag, std::string* digest = nullptr,
                 const std::string* bytesRead = nullptr);

// A file renamed when a drawing is set aside.
struct AsideMove {
    CString from;
    CString to;
};
// What setting the drawing aside would rename now: its back-ups and (withFile) the
// file itself, those that are there, to the next free set of set-aside names.
std::vector<AsideMove> DrawingAsidePlan(const CString& drawingPath, bool withFile);
// Renames them so (DrawingAsidePlan, taken again), the back-ups' digests listed under
// their new names first (the digest of their bytes where the list named none), so that
// a back-up put back in place reads as good; the file itself is not listed: it is the
// one that could not be read. `done` receives the renames made. False, with the
// system's reason in `reason`, when the list or a rename failed.
bool SetDrawingAside(const CString& drawingPath, bool withFile, std::vector<AsideMove>& done, CString& reason);

// The largest file a project holds is its drawing, which the drawing reader takes up
// to 1 GiB.
inline constexpr std::size_t kMaxProjectFileBytes = std::size_t(1024) * 1024 * 1024;
// The file's back-ups of those tags that exist, as file names joined by "、".
CString ExistingBackupNames(const CString& filePath, std::initializer_list<const char*> tags);

// The library of the unpacked equipment gallery, and what a message says of a gallery
// folder without a readable one, and why (nothing is said of a library that is not there).
inline constexpr const char* kLibraryName = "PvSteelEquipment.equ";
CString NoReadableLibrary(const CString& equipment, const CString& reason);

// Shows a project message: caption "Parvexsoft", warning, "!" after the text.
void Warn(const CString& text);

}  // namespace pv::project
