// Windows go with the module whose code serves them. A window whose object's class
// lives in a module is destroyed (with its messages) when that module is closed,
// while the code is still loaded; a window whose object's code went with a closed
// library is forgotten without calling into it. So neither a later message nor the
// clean-up at exit ever runs code that is gone.

#include <cstring>
#include <vector>

#include "win32/module.h"
#include "window_record.h"

namespace pv::mfc {
namespace {

// The table of the object's class: the first word of a polymorphic object, which
// lies in the module that defines the class. Read without calling the object.
const void* ClassTableOf(const CWnd* object) {
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    return table;
}

std::vector<HWND> WindowsWhoseObject(bool (*matches)(const CWnd& object, HMODULE module), HMODULE module) {
    std::vector<HWND> found;
    WindowSystem& system = WindowSystem::Get();
    for (HWND hwnd : system.AllWindows())
        if (const WindowRecord* record = system.Find(hwnd);
            record && record->target && matches(*record->target, module))
            found.push_back(hwnd);
    return found;
}

bool ServedBy(const CWnd& object, HMODULE module) {
    return pv::module::ModuleContaining(ClassTableOf(&object)) == module;
}

bool CodeGone(const CWnd& object, HMODULE) { return !pv::module::IsMapped(ClassTableOf(&object)); }

void DestroyWindowsOfModule(HMODULE module) {
    for (HWND hwnd : WindowsWhoseObject(ServedBy, module)) DestroyWindowRecord(hwnd);
}

void ForgetWindowsOfClosedCode() {
    const std::vector<HWND> orphans = WindowsWhoseObject(CodeGone, nullptr);
    for (HWND hwnd : orphans) {
        WindowRecord* record = RecordOf(hwnd);
        if (!record) continue;
        // The object cannot be told or freed: its code is gone.
        if (record->defaultObject.get() == record->target) (void)record->defaultObject.release();
        record->target = nullptr;
    }
    for (HWND hwnd : orphans) DestroyWindowRecord(hwnd);
}

struct CloseListenerRegistration {
    CloseListenerRegistration() {
        pv::module::AddModuleCloseListener({DestroyWindowsOfModule, ForgetWindowsOfClosedCode});
    }
};
const CloseListenerRegistration windowModulesRegistration;

}  // namespace
}  // namespace pv::mfc
