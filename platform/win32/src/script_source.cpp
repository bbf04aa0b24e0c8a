/*
 * Keeps one process-wide script source pointer, null until set; setting it returns the previous
 * one, so a caller can restore it.
 */
#include "win32/script_source.h"

#include <atomic>

namespace pv::ui {

namespace {
std::atomic<ScriptSource*>& Installed() {
    static std::atomic<ScriptSource*> source{nullptr};
    return source;
}
}  // namespace

ScriptSource* CurrentScriptSource() { return Installed().load(); }

ScriptSource* SetScriptSource(ScriptSource* source) { return Installed().exchange(source); }

}  // namespace pv::ui
