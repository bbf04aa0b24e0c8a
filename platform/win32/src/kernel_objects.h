#pragma once
// The objects behind the HANDLEs that CloseHandle closes (processes, snapshots).
// A handle is the object's address, known only while registered, so a stale or
// foreign handle is refused rather than followed.

#include <memory>

#include "win32/types.h"

namespace pv::win32 {

struct KernelObject {
    virtual ~KernelObject() = default;
};

HANDLE RegisterObject(std::unique_ptr<KernelObject> object);
// The registered object of that handle and type, or null. The pointer stays valid
// until the handle is closed; callers use it on the thread that closes it.
KernelObject* FindObject(HANDLE handle);
template <typename T>
T* Find(HANDLE handle) {
    return dynamic_cast<T*>(FindObject(handle));
}
// Takes the object out of the registry; null when the handle is unknown.
std::unique_ptr<KernelObject> UnregisterObject(HANDLE handle);

}  // namespace pv::win32
