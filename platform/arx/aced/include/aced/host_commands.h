#pragma once
// The host's own commands (group "HOST"): LINE, ARC, CIRCLE, PLINE, LAYER, COPY, MOVE,
// ERASE, EXPLODE, UNDO, REGEN, ZOOM, NEW, OPEN, SAVE, SAVEAS, QUIT, SVGOUT, MSLIDE,
// PLAN, VPOINT, SHADE, SHADEMODE, -VPORTS and MSPACE.

// Registers them once; later calls do nothing.
void acedRegisterHostCommands();
