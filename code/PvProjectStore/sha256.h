#pragma once
// SHA-256 (FIPS 180-4) of a byte string, written out as 64 lower-case hexadecimal
// digits, the form sha256sum prints.

#include <string>
#include <string_view>

namespace pv::project {

std::string Sha256Hex(std::string_view bytes);

}  // namespace pv::project
