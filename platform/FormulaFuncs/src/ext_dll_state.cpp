/*
 * Makes the module that contains a given address the current source of resources, and restores the
 * earlier handle on destruction.
 */
#include "FormulaFuncs/ExtDLLState.h"

#include "mfc/app.h"
#include "win32/module.h"

// The old handle is saved in the initialiser, before the body replaces it.
CExtDLLState::CExtDLLState(const void* addressInModule) : previous_(AfxGetResourceHandle()) {
    AfxSetResourceHandle(pv::module::ModuleContaining(addressInModule));
}

CExtDLLState::~CExtDLLState() { AfxSetResourceHandle(previous_); }
