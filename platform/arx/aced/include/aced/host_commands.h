#pragma once
// The host's own commands (group "HOST"): LINE, ARC, CIRCLE, PLINE, LAYER, COPY, MOVE,
// ERASE, EXPLODE, UNDO, REGEN, ZOOM, NEW, OPEN, SAVE, SAVEAS, QUIT, SVGOUT and MSLIDE.

// Registers them once; later calls do nothing.
void acedRegisterHostCommands();
