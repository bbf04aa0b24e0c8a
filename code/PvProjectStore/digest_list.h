#pragma once
// The digest list of a project folder ("PvProjectFiles.sha256", see
// PvProjectStore/FileDigests.h): each file's SHA-256 as its last write left it, and
// the digest of a write under way ("# writing <digest>  <file>"), which is accepted
// as well, so a write cut short between the file and the list never makes a good
// file look damaged; the digest of a file that replaced, by the user's choice, one
// that could not be read ("# replaced <digest>  <file>"), whose back-ups are then no
// earlier state of it; and on its last line the list's own digest ("# list <digest>",
// of the bytes above it), so that damage of the list is told from damage of a file.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "PvProjectStore/FileDigests.h"

namespace pv::project {

struct DigestList {
    std::map<std::string, std::string> files;  // file name → digest of its bytes
    std::map<std::string, std::string> writing;  // file name → digest of the bytes being written
    // File name → digest of bytes written over a file that could not be read, by the
    // user's choice ("# replaced <digest>  <file>"): its back-ups hold what was there
    // before that choice, no earlier state of these bytes.
    std::map<std::string, std::string> replaced;
    // The list no longer holds the bytes its own digest was taken of: a line of it may
    // be the damaged one, so a file it does not accept cannot be called damaged, and
    // the list is never written again (its lines would be signed as good).
    bool damaged = false;
    // Of the system folder's list, which the tool always writes whole: it lacks its own
    // digest line, or a line for one of kSystemFilesDigested (those named here), as a
    // copy broken off leaves it. Such a list is damaged as well.
    bool cutShort = false;
    std::vector<std::string> unnamed;
    // Of the system folder's list, with which the folder is installed: there is none, or
    // it cannot be read (`unreadable` says why). It vouches for no file, as a list that
    // names none, and is damaged as well.
    bool missing = false;
    std::string unreadable;

    // Whether the list holds a digest of the file's own (done or under way).
    bool Names(const std::string& name) const;
    // Whether those bytes are ones the project wrote under that name or as one of
    // its back-ups.
    bool Accepts(const std::string& name, const std::string& digest) const;

    bool operator==(const DigestList&) const = default;
};

// The list of a native folder (the project's, or another of that form): empty when there
// is none or it cannot be read (the system folder's is missing then); lines of another
// form are left out. A project's list without its own digest (written before lists
// carried one, or by sha256sum) is taken as it stands; the system folder's is cut short
// then.
DigestList ReadDigestList(const std::string& folder, const char* listName = kFileDigestListName);
// Replaces the folder's list (the project's, or the system folder's) in one step, its
// own digest on the last line; 0 or the errno of the failure. A damaged list is left as
// it was found (0).
int WriteDigestList(const std::string& folder, const DigestList& list, const char* listName = kFileDigestListName);

// The names of the files in the folder that a damaged list does not accept (each
// name the list holds whose file is there and holds other bytes), in name order.
std::vector<std::string> FilesADamagedListDisputes(const std::string& folder, const DigestList& list);
// Whether the system folder's file (its path there) is one of kSystemKindFiles.
bool IsSystemKindFile(std::string_view name);
// Names joined by "、", as the messages list them.
std::string JoinedNames(const std::vector<std::string>& names);

// Says, if the system folder's list is damaged or missing, that it is, as the first check
// of one of its files in the project now opened or made does: each project hears it once.
// Nothing is said of a folder holding none of kSystemFilesDigested (nothing to vouch for).
void WarnOfUnsoundSystemList(const CString& systemFolder);

// Checks bytes said to be the file's; `digest` receives theirs when the list names the file.
FileDigestCheck CheckFileBytes(const CString& path, std::string_view bytes, std::string* digest = nullptr);

// Names a file the list does not name yet with the digest it had when it was read,
// if it still holds those bytes.
void NameUnlistedFile(const CString& path, const std::string& digestRead);

// The digest of the file's bytes; empty when it cannot be read.
std::string DigestOfFile(const CString& path);

// Notes that the file's bytes now replaced, by the user's choice, the ones its back-ups
// hold (DigestList::replaced); with `replaced` false, forgets such a note. 0 or the
// errno of the list's write.
int NoteReplacedOverBackups(const CString& path, bool replaced);
// Whether the file holds the bytes noted so.
bool ReplacedOverBackups(const CString& path);

// The folder (native, normalised) and name of a path.
std::string NativeFolder(std::string_view path);
std::string NameOf(std::string_view path);
// Whether two folders are one, however each is spelled (a file dialog gives a path
// relative to the working folder, the project's path is absolute).
bool SameFolder(const std::string& one, const std::string& other);

}  // namespace pv::project
