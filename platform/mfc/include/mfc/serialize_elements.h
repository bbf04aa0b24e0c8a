#pragma once
// How the collections write and read one element: numbers in their archive
// width, texts as archive strings, CObject pointers as object references, other
// plain structs as their raw bytes (as the class library does). Plain pointers
// and types that are neither cannot be archived and raise CNotSupportedException.

#include <type_traits>

#include "mfc/archive.h"
#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/object.h"

namespace pv::mfc {

template <class T>
inline constexpr bool kIsObjectPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<CObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T>
void StoreElement(CArchive& ar, const T& element) {
    if constexpr (std::is_same_v<T, CString> || std::is_arithmetic_v<T> || kIsObjectPointer<T>) {
        ar << element;
    } else if constexpr (!std::is_pointer_v<T> && std::is_trivially_copyable_v<T>) {
        ar.Write(&element, sizeof element);
    } else {
        AfxThrowNotSupportedException();
    }
}

template <class T>
void LoadElement(CArchive& ar, T& element) {
    if constexpr (kIsObjectPointer<T>) {
        CObject* object = nullptr;
        ar >> object;
        element = static_cast<T>(object);
    } else if constexpr (std::is_same_v<T, CString> || std::is_arithmetic_v<T>) {
        ar >> element;
    } else if constexpr (!std::is_pointer_v<T> && std::is_trivially_copyable_v<T>) {
        if (ar.Read(&element, sizeof element) != sizeof element) AfxThrowArchiveException(CArchiveException::endOfFile);
    } else {
        AfxThrowNotSupportedException();
    }
}

}  // namespace pv::mfc
