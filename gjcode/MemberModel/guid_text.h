#pragma once
// Node keys: a new random GUID as "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in lower case.

#include "inline_guid.h"

// Held in place: the nodes of the tree keep theirs so.
InlineGuid NewGuid();
