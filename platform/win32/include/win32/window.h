#pragma once
// Window queries that callers use to find an owner for a box or dialog. There are no
// native windows here: both answer null, which every caller accepts as "no owner".

#include "win32/types.h"

inline HWND GetActiveWindow() { return nullptr; }
inline HWND GetForegroundWindow() { return nullptr; }
