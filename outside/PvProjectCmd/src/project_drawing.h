#pragma once
// The drawing that belongs to the open project: opened with the project, saved with
// it, and forgotten as soon as the host closes it (another drawing opened, NEW), so
// saving the project never writes some other drawing over the project's one.

#include <string>

class AcApDocument;

namespace pvprojectcmd {

class ProjectDrawing {
public:
    static ProjectDrawing& instance();

    enum class OpenResult { kOpened, kNew, kUnreadable, kDamaged, kMissing, kFailed };
    // Opens the drawing file in place of the current drawing, or starts a new drawing
    // to be saved under that name when there is no such file yet (nor a back-up of
    // one). A file that cannot be read (the host says why), that no longer holds what
    // its last save wrote (kDamaged: its digest differs from the one the project
    // keeps), or that is gone while a back-up of it is there (kMissing), gets a new
    // drawing that stands in for it, so that no other drawing stays as the project's;
    // the file is written only once that drawing was changed and the user agreed.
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
    // file but not its back-ups, which are set aside first (kReplacedUnread,
    // setAsideNames() names them).
    SaveResult save();
    // The back-ups set aside by the last save that replaced a file that could not be read.
    const std::string& setAsideNames() const { return setAside_; }

    // The host is closing this drawing.
    void closing(const AcApDocument* document);
    // Whether the file the open stand-in stands for is missing (not only unreadable).
    bool standsInForMissingFile() const { return fileMissing_; }
    // The file name of the project's drawing ("main.dwg"), empty when none is open.
    std::string fileName() const;

private:
    // Whether the user agrees to write the changed stand-in over the file it stands for.
    bool mayReplaceUnreadFile() const;

    const AcApDocument* document_ = nullptr;
    std::string path_;
    // The file could not be read (or is missing) and has not been written since.
    bool standsInForUnreadFile_ = false;
    bool fileMissing_ = false;  // the file it stands in for is gone
    std::string setAside_;
};

}  // namespace pvprojectcmd
