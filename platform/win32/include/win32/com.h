#pragma once
// COM results, the per-thread initialisation of COM and the compiler's COM error
// object. Objects made "through COM" (the ADO objects) refuse to be created on a
// thread that has not initialised COM, as CoCreateInstance does.

#include <string>
#include <utility>

#include "win32/types.h"

using HRESULT = std::int32_t;

#define S_OK static_cast<HRESULT>(0)
#define S_FALSE static_cast<HRESULT>(1)
#define E_POINTER static_cast<HRESULT>(0x80004003u)
#define E_FAIL static_cast<HRESULT>(0x80004005u)
#define E_INVALIDARG static_cast<HRESULT>(0x80070057u)
#define CO_E_NOTINITIALIZED static_cast<HRESULT>(0x800401F0u)
#define DISP_E_TYPEMISMATCH static_cast<HRESULT>(0x80020005u)
#define DISP_E_OVERFLOW static_cast<HRESULT>(0x8002000Au)
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

// S_OK for the thread's first initialisation, S_FALSE when it was initialised
// already; either way one CoUninitialize must follow. The reserved argument is
// ignored.
HRESULT CoInitialize(LPVOID reserved);
// Ends one initialisation of the calling thread; with none open it does nothing.
void CoUninitialize();

namespace pv::win32 {

// How many initialisations of COM the calling thread has not yet ended.
int ComInitCount();

}  // namespace pv::win32

// A failed COM call: its result code and the description its object gave.
class _com_error {
public:
    explicit _com_error(HRESULT result, std::string description = std::string())
        : result_(result), description_(std::move(description)) {}

    HRESULT Error() const { return result_; }
    // The object's description; empty when it gave none.
    const std::string& Description() const { return description_; }
    // The description, or the result code in hexadecimal when there is none.
    std::string ErrorMessage() const;

private:
    HRESULT result_;
    std::string description_;
};
