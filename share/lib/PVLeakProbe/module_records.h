#pragma once
// The modules the probe may test: read from its module list file, hooked and unhooked,
// and their switches of the new/delete redirection turned on and off.

#include <string>
#include <vector>

namespace pv::leakprobe {

struct ModuleRecord {
    bool hooked = false;  // the probe's heap hooks are on in that module
    std::string name;
};

// The module list file: "Modulelist.ini" in the diagnostics folder.
std::string ModuleListFile();
// [module_num] num, then [module_name] module<num> down to module1, in that order
// (a missing key gives an empty name). The file is read once, and "num" counts no
// further than the section's entries. A missing file gives no module. A module path of
// MAX_PATH bytes or more in the file's code page gives an empty name and a message.
std::vector<ModuleRecord> ReadModuleList(const std::string& path);

// The message shown for a module without the two switch exports.
std::string MissingSwitchesMessage(const std::string& module);

// Turns a switch export ("SetHookNew", "SetDeleteHook") of a loaded module on or off.
// False, with the message box, when the module lacks it.
bool CallSwitch(void* module, const char* exportName, int on);

// Redirects the module's heap calls to the probe; a module already redirected is left
// as it is. Unhooking gives it the entries it had before.
void HookModuleHeap(void* module);
void UnhookModuleHeap(void* module);

// Applies a settings choice: every untested module is unhooked, every tested one hooked,
// from the last name to the first. False when a module lacks its switch (the handling
// stops there; the records already handled keep their new state).
bool ApplyModuleChoice(std::vector<ModuleRecord>& records, const std::vector<std::string>& untested,
                       const std::vector<std::string>& tested);

}  // namespace pv::leakprobe
