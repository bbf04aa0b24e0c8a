/*
 * Keeps the objects behind open handles in one mutex-guarded map that owns them, keyed by each
 * object's own address. Registering hands ownership to the map, finding lends a plain pointer, and
 * closing a handle takes the object out and destroys it.
 */
#include "kernel_objects.h"

#include <map>
#include <mutex>

#include "win32/error.h"
#include "win32/process.h"

namespace {

std::mutex objectsMutex;
std::map<HANDLE, std::unique_ptr<pv::win32::KernelObject>> objects;

}  // namespace

namespace pv::win32 {

HANDLE RegisterObject(std::unique_ptr<KernelObject> object) {
    std::lock_guard lock(objectsMutex);
    // The address is read before the move on the next line empties the pointer.
    HANDLE handle = object.get();
    objects.emplace(handle, std::move(object));
    return handle;
}

KernelObject* FindObject(HANDLE handle) {
    std::lock_guard lock(objectsMutex);
    const auto found = objects.find(handle);
    return found == objects.end() ? nullptr : found->second.get();
}

std::unique_ptr<KernelObject> UnregisterObject(HANDLE handle) {
    std::lock_guard lock(objectsMutex);
    const auto found = objects.find(handle);
    if (found == objects.end()) return nullptr;
    // Moved out so that the object outlives its map entry; its destructor then runs in the caller,
    // after the lock is released.
    auto object = std::move(found->second);
    objects.erase(found);
    return object;
}

}  // namespace pv::win32

BOOL CloseHandle(HANDLE handle) {
    if (!pv::win32::UnregisterObject(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
