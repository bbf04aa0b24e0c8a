#pragma once
// What the project asks of libraries above it. The component model keeps the
// project's result file and the progress window shows long steps; both live in
// libraries that link against this one, so they register here when they load.
// Nothing registered: there is no result to save and no window to show.

#include <functional>
#include <string>

#include "PvProjectStore_export.h"
#include "mfc/cstring.h"

struct ProjectModelHooks {
    // Loads the component tree of the project folder; false when it cannot be read.
    // When the file was read whole for it, its bytes are moved into *bytesRead (when
    // given); it stays empty when the tree in memory was that file's already.
    std::function<bool(const CString& folder, std::string* bytesRead)> loadResultFile;
    // Writes the loaded component tree back; false on failure.
    std::function<bool()> writeResultFile;
    // Drops the component tree of the project that was closed, so that the next load
    // reads the file as it is now.
    std::function<void()> forgetResultFile;
    // Whether the loaded component tree holds any component (calculated or made by
    // hand): a tree without one never replaces a back-up of the result file.
    std::function<bool()> resultHoldsComponents;
    // What the result file the last load refused held that no tree holds; empty when
    // it was refused for another reason, or read.
    std::function<CString()> resultReadProblem;
    // Shows a progress window with the text (no parent window) until closeProgress.
    std::function<void(const CString& text)> showProgress;
    std::function<void()> closeProgress;
};

// Replaces the registered hooks (an empty member: not registered).
PVPROJECTSTORE_EXPORT void RegisterProjectModelHooks(const ProjectModelHooks& hooks);
PVPROJECTSTORE_EXPORT const ProjectModelHooks& GetProjectModelHooks();
