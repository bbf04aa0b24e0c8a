#pragma once
// Smart pointers to the ADO objects, in the manner of the compiler's COM support:
// CreateInstance makes a new object (refused while the calling thread has not
// initialised COM), copies share it, and calling through a null pointer raises
// _com_error instead of crashing.

#include <cstddef>
#include <memory>

#include "win32/com.h"

template <class Object>
class _com_ptr_t {
public:
    _com_ptr_t() = default;
    _com_ptr_t(std::nullptr_t) {}

    HRESULT CreateInstance() {
        if (pv::win32::ComInitCount() == 0) return CO_E_NOTINITIALIZED;
        object_ = std::make_shared<Object>();
        return S_OK;
    }
    // Lets go of the object; it goes when no other pointer shares it.
    void Release() { object_.reset(); }

    Object* operator->() const {
        if (!object_) throw _com_error(E_POINTER, "the object was not created");
        return object_.get();
    }
    Object& operator*() const { return *operator->(); }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    std::shared_ptr<Object> object_;
};
