/*
 * Declares handlers that take no arguments and return nothing, so that they can be registered as
 * plain functions. Those that draw or edit therefore ask for their input on the command line and
 * print what went wrong there.
 */
#pragma once
// The handlers of the host's own commands.

namespace aced::commands {

void lineCommand();
void arcCommand();
void circleCommand();
void plineCommand();
void layerCommand();
void copyCommand();
void moveCommand();
void eraseCommand();
void explodeCommand();
void undoCommand();
void regenCommand();
void zoomCommand();
void newCommand();
void openCommand();
void saveCommand();
void saveAsCommand();
void wblockCommand();
void quitCommand();
void svgOutCommand();
void linetypeCommand();
void ucsCommand();
void viewCommand();
void mslideCommand();
void planCommand();
void vpointCommand();
void shadeCommand();
void shadeModeCommand();
void vportsCommand();
void mspaceCommand();

}  // namespace aced::commands
