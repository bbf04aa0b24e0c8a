#pragma once
// The graphics flush: modules that change entities from a window while a command
// waits bring the picture up to date with the transaction manager's flush and a
// display update. The console host has no screen: the flush draws the changed
// entities now (as the command's end would), and both calls are counted for tests.

#include "acrx/error_status.h"

class AcTransactionManager {
public:
    static AcTransactionManager& instance();

    // Draws what the running command changed so far in the working drawing.
    Acad::ErrorStatus flushGraphics();
    int flushCount() const { return flushes_; }

private:
    int flushes_ = 0;
};

#define actrTransactionManager (&AcTransactionManager::instance())

// Brings the screen up to date.
void acedUpdateDisplay();
// How many display updates were asked for.
int acedUpdateDisplayCount();
