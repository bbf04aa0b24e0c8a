/*
 * Defines the shared, default-constructed tolerance that the projection of points reads.
 */
#include "acge/tolerance.h"

AcGeTol AcGeContext::gTol;
