#pragma once
// System variables. Each has a kind (RTSHORT, RTREAL, RTSTR, RTPOINT, RT3DPOINT) and
// either a stored value or a value read from the host's state (the view, the current
// layer, the running commands). Names are case-insensitive.
//
// Settable: MODEMACRO (at most 255 bytes in code page 936), OSMODE, PICKBOX, CMDECHO,
// CLAYER (an existing layer), LASTPOINT, FILEDIA (0 or 1). Read-only: VSMIN, VSMAX (the
// lower left and upper right corners of what the view shows, in its plane through the
// centre), VIEWDIR, VIEWCTR, TARGET, VIEWSIZE, SCREENSIZE, VIEWMODE, BACKZ, FRONTZ,
// LENSLENGTH, WORLDUCS, UCSNAME (the current UCS's name, "*WORLD*" for the world, empty
// when unnamed), CMDNAMES, CVPORT, DWGNAME,
// EXTMIN, EXTMAX (the drawing's extents).

#include <string>

#include "acrx/resbuf.h"

// Fills result (one buffer; a text is a new string the caller frees with acutDelString
// or acutRelRb). RTNORM, or RTERROR for an unknown name.
int acedGetVar(const ACHAR* name, resbuf* result);
// RTNORM, or RTERROR for an unknown or read-only name, a value of the wrong kind or
// out of range; the variable then keeps its value.
int acedSetVar(const ACHAR* name, const resbuf* value);

namespace aced {
// Puts every stored variable back to its default (a new session).
void resetSystemVariables();
short shortVariable(const ACHAR* name);
}  // namespace aced
