#pragma once
// Makes one module's resources (its dialog templates and menus) current for as long
// as the object lives, and puts back the resources that were current before on every
// way out. Scopes nest: each one restores what it found.

#include "win32/types.h"

class CExtDLLState {
public:
    // Any address inside the module names it (a function or a static of the module).
    explicit CExtDLLState(const void* addressInModule);
    ~CExtDLLState();
    CExtDLLState(const CExtDLLState&) = delete;
    CExtDLLState& operator=(const CExtDLLState&) = delete;

private:
    HINSTANCE previous_;
};
