#pragma once
// The digest an object's slot keeps of the record last found to read back (see
// drawing_file.cpp): in memory only, never in a file.

#include <string_view>

#include "acrx/adesk.h"

// A 64-bit digest of the bytes, never 0 (which stands for none).
Adesk::UInt64 recordDigest(std::string_view bytes);
