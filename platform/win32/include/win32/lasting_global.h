#pragma once
// A library's global that is never destroyed, kept in the library's own storage
// rather than on the heap. Calls made while other libraries unload still find it,
// and once the library's unload has emptied it nothing of it is left behind: a heap
// object reached only from an unloaded library's data would be lost memory.

#include <new>
#include <utility>

namespace pv {

template <class T>
class LastingGlobal {
public:
    template <class... Args>
    explicit LastingGlobal(Args&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
    }
    LastingGlobal(const LastingGlobal&) = delete;
    LastingGlobal& operator=(const LastingGlobal&) = delete;

    T& operator*() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return &**this; }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace pv
