#pragma once
// The record of a project's creation under way, "<project file>.creating" beside the
// project file. Before the creation writes a file of the project's names
// (NamesOfProjectFiles) that its folder lacked, the record gets a line with the
// SHA-256 of the bytes about to be written and the file's name ("<digest>  <name>");
// every such file is written whole or not at all (ReplaceFileAtomically and its kin),
// so the file under that name holds those bytes or is not there. A creation that fails
// takes back what it wrote; one cut short (the program killed between two of its steps)
// leaves the record, and the next creation of that project takes back each file the
// record names that still holds bytes noted for it. A file put there since (the user's
// own, another project's) or changed since is never taken: the record vouches for
// nothing else.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "mfc/cstring.h"

namespace pv::project {

// What the name of a creation's record adds to its project file's.
inline constexpr const char* kCreationRecordSuffix = ".creating";
// What the name of its scratch folder for a user's template adds (TemplateScratchOf).
inline constexpr const char* kTemplateScratchSuffix = ".template";

class CreationRecord {
public:
    CreationRecord() = default;
    ~CreationRecord();
    CreationRecord(const CreationRecord&) = delete;
    CreationRecord& operator=(const CreationRecord&) = delete;

    // Writes the record of a creation of the project file at `projectPath` and makes it
    // the creation under way, whose writes NoteCreationWrite notes; 0 or the errno of
    // the failure (nothing was written then).
    int Begin(const CString& projectPath);
    // Removes the files the creation wrote that still hold what it wrote, then the record.
    void TakeBack();
    // The creation is whole: the record alone goes.
    void Finish();

    // Whether a write of the (native) path is one this record notes: a file of the
    // project's names in its folder.
    bool Notes(const std::string& path) const;
    // Notes that the file is about to be written with bytes of that digest, unless it
    // was noted so already or was there before the creation wrote it; 0 or the errno
    // of the record's write.
    int Note(const std::string& path, const std::string& digest);

private:
    // No longer the creation under way; the record on the disk stays as it is.
    void End();

    CString projectPath_;
    std::string record_;  // native
    std::string folder_;  // native
    std::map<std::string, std::set<std::string>> noted_;  // file name → digests noted
};

// The record of a creation of the project file at `projectPath`, native.
std::string CreationRecordOf(const CString& projectPath);
// The scratch folder a creation from a user's template unpacks the template into.
CString TemplateScratchOf(const CString& projectPath);
// Whether the file name is that of a creation's record (of any project).
bool IsCreationRecordName(const std::string& fileName);

// Notes a write of the file at `path` with bytes of that digest in the record of the
// creation under way, when that record notes it (CreationRecord::Note); 0 when there
// is none. An errno refuses the write.
bool CreationNotes(const std::string& path);
int NoteCreationWrite(const std::string& path, const std::string& digest);

// The files of the project's folder that the record a creation cut short left vouches
// for: each a regular file (not a link) of a name the record notes, holding bytes of a
// digest it notes for it. Empty when there is no record.
std::vector<std::string> FilesOfCutShortCreation(const CString& projectPath);
// Takes back what a creation cut short left: those files, the template's scratch
// folder and what a write the kill cut short left, then the record. The names of the
// files removed.
std::vector<std::string> TakeBackCreation(const CString& projectPath);

}  // namespace pv::project
