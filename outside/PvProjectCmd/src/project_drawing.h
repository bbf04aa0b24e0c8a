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

    enum class OpenResult { kOpened, kNew, kUnreadable, kDamaged, kFailed };
    // Opens the drawing file in place of the current drawing, or starts a new drawing
    // to be saved under that name when there is no such file yet. A file that cannot
    // be read (the host says why), or that no longer holds what its last save wrote
    // (kDamaged: its digest differs from the one the project keeps), gets a new
    // drawing too, so that no other drawing stays as the project's; the file is
    // written only once that drawing was changed.
    // kFailed: not even a new drawing could be started (no drawing is the project's).
    OpenResult open(const std::string& path);
    // Replaces the project's drawing by a new drawing of no project.
    void close();
    // The drawing open stays, but no longer as a project's drawing.
    void forget();

    enum class SaveResult { kSaved, kNotOpen, kKeptUnread, kFailed };
    // Saves the project's drawing under its name when it is the drawing open. The new
    // drawing that stands in for a file that could not be read is not saved over that
    // file while it is unchanged (kKeptUnread).
    SaveResult save();

    // The host is closing this drawing.
    void closing(const AcApDocument* document);
    // The file name of the project's drawing ("main.dwg"), empty when none is open.
    std::string fileName() const;

private:
    const AcApDocument* document_ = nullptr;
    std::string path_;
    // The file could not be read and has not been written since.
    bool standsInForUnreadFile_ = false;
};

}  // namespace pvprojectcmd
