#pragma once
// The script a host is running, as seen by the layers that take answers from it while a
// command waits: message boxes, modal dialogs, file dialogs. The host installs its script
// reader here; with none installed (tests, an interactive session without a script) the
// answering layers fall back to their defaults.
//
// A directive is a script line whose first word starts with "@" ("@msgbox yes",
// "@dialog click 1"). Each answering layer takes only the directives of its own kind, so a
// line meant for another prompt stays in the script for it.

#include <optional>
#include <string>
#include <string_view>

namespace pv::ui {

class ScriptSource {
public:
    virtual ~ScriptSource() = default;
    // Consumes and returns the next script line when its first word is `keyword`
    // (compared without case, e.g. "@msgbox"); comment lines before it are skipped.
    // Any other next line stays unread and the answer is empty.
    virtual std::optional<std::string> TakeDirective(std::string_view keyword) = 0;
    // Where the last line taken came from ("plan.scr:12"), for error messages.
    virtual std::string Location() const = 0;
};

// The installed source, or null when no script is running.
ScriptSource* CurrentScriptSource();
// Installs a source (not owned; it must outlive its use; null removes it) and returns the
// one it replaces.
ScriptSource* SetScriptSource(ScriptSource* source);

// Installs a source for a scope and puts the previous one back when the scope ends.
class ScopedScriptSource {
public:
    explicit ScopedScriptSource(ScriptSource& source) : previous_(SetScriptSource(&source)) {}
    ~ScopedScriptSource() { SetScriptSource(previous_); }
    ScopedScriptSource(const ScopedScriptSource&) = delete;
    ScopedScriptSource& operator=(const ScopedScriptSource&) = delete;

private:
    ScriptSource* previous_;
};

}  // namespace pv::ui
