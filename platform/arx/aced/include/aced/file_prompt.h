#pragma once
// acedGetFileD: a file name asked through the file dialog while "filedia" is 1, on the
// command line while it is 0.

#include "acrx/resbuf.h"

// flags: 1 asks for a new file (a save dialog). The extension (without the dot) is
// added to a typed name that has none; an empty typed answer takes the default name.
// RTNORM with the path as a new RTSTR in result (the caller frees the text with
// acutDelString); RTCAN when the user cancelled or gave no name; RTERROR for a null
// result.
int acedGetFileD(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension, int flags, resbuf* result);
