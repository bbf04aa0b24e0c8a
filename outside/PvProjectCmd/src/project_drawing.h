#pragma once
// The drawing that belongs to the open project: opened with the project, saved with
// it, and forgotten as soon as the host closes it (another drawing opened, NEW), so
// saving the project never writes some other drawing over the project's one.
//
// It is also the guard of every drawing save of the host (acdb/save_guard.h): while a
// project is open, no save writes a copy kept of its drawing, no drawing but the one the
// project opened is written as its drawing, and the new drawing that stands in for one
// that could not be read (or is missing) is written in its place only once the user
// agreed and the file and its back-ups were set aside: the project's own saves, the
// host's SAVE, QSAVE, SAVEAS and WBLOCK and a calculation's save alike.

#include <string>
#include <utility>
#include <vector>

#include "acdb/save_guard.h"

class AcApDocument;

namespace pvprojectcmd {

class ProjectDrawing : public AcDbSaveGuard {
public:
    static ProjectDrawing& instance();

    enum class OpenResult { kOpened, kNew, kUnreadable, kDamaged, kChangedKept, kChangedOutside, kMissing, kFailed };
    // Opens the drawing file in place of the current drawing, or starts a new drawing
    // to be saved under that name when there is no such file yet (nor a copy of one, nor
    // results of it). A file that cannot be read (the host says why), that no longer
    // holds what its last save wrote and does not read whole (kDamaged: its digest
    // differs from the one the project keeps), or that is gone while the project held
    // it (kMissing), gets a new drawing that stands in for it, so that no other drawing
    // stays as the project's; the file is written only once that drawing was changed and
    // the user agreed. A file that reads whole but is not what the project last saved
    // (changed outside the project) is the user's to keep (kChangedKept: opened, its
    // back-ups set aside first) or not (kChangedOutside: it is stood in for as well).
    // kFailed: not even a new drawing could be started (no drawing is the project's).
    OpenResult open(const std::string& path);
    // Replaces the project's drawing by a new drawing of no project.
    void close();
    // The drawing open stays, but no longer as a project's drawing.
    void forget();

    enum class SaveResult { kSaved, kReplacedUnread, kNotOpen, kKeptUnread, kDeclined, kFailed };
    // Saves the project's drawing under its name when it is the drawing open. The new
    // drawing that stands in for a file that could not be read is not saved over that
    // file while it is unchanged (kKeptUnread); once changed, the user is asked first
    // (No, the default: kDeclined, the file stays as it is). Written, it replaces that
    // file, which is set aside first with its back-ups (kReplacedUnread; setAside()
    // names them).
    SaveResult save();
    // The files set aside by the last write in place of a file that could not be read,
    // or by the last changed drawing kept: (name, name it is kept under).
    const std::vector<std::pair<std::string, std::string>>& setAside() const { return setAside_; }

    // The host is closing this drawing.
    void closing(const AcApDocument* document);
    // Whether the file the open stand-in stands for is missing (not only unreadable).
    bool standsInForMissingFile() const { return fileMissing_; }
    // Whether the file the open stand-in stands for reads whole but is not what the
    // project last saved.
    bool standsInForChangedFile() const { return fileChanged_; }
    // Why the file the open stand-in stands for is no file to read (a folder under its
    // name: "Is a directory"); empty when it is a file (the host said why it is unread).
    const std::string& unreadReason() const { return unreadReason_; }
    // The file name of the project's drawing ("main.dwg"), empty when none is open.
    std::string fileName() const;

    // The save guard (acdb/save_guard.h).
    Acad::ErrorStatus beginWrite(AcDbDatabase* database, const char* fileName) override;
    void written(AcDbDatabase* database, const char* fileName) override;

private:
    // Whether the user agrees to write the changed stand-in over the file it stands for.
    bool mayReplaceUnreadFile() const;
    // Whether the user keeps the drawing changed outside the project as the project's.
    bool keepsChangedFile(const std::string& path) const;
    // Sets the file (withFile) and its back-ups aside, noting them in setAside_; false,
    // said on the command line, when that failed.
    bool setAsideFiles(const std::string& path, bool withFile);
    // Whether the database is that of the drawing the project opened.
    bool isProjectDatabase(const AcDbDatabase* database) const;

    const AcApDocument* document_ = nullptr;
    std::string path_;
    // The file could not be read (or is missing) and has not been written since.
    bool standsInForUnreadFile_ = false;
    bool fileMissing_ = false;  // the file it stands in for is gone
    bool fileChanged_ = false;  // the file it stands in for reads whole, changed outside the project
    std::string unreadReason_;  // what it stands in for is no file, and why
    // The project's own save is writing: it says what became of the drawing itself.
    bool saving_ = false;
    // The user answered No to writing the stand-in in the write under way.
    bool declined_ = false;
    std::vector<std::pair<std::string, std::string>> setAside_;
};

// "\"a\" as \"b\", \"c\" as \"d\" and \"e\" as \"f\"" for files set aside (ProjectDrawing::setAside).
std::string RenamesText(const std::vector<std::pair<std::string, std::string>>& renames);

}  // namespace pvprojectcmd
