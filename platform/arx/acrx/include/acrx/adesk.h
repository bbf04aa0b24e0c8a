#pragma once
// Fixed-width integer names and the boolean type of the host API. Values of these
// types reach filers and drawing files, so their widths never depend on the platform.

#include <cstdint>

namespace Adesk {

using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using UInt64 = std::uint64_t;
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
using Boolean = bool;

constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;

}  // namespace Adesk

// Texts of the host API are UTF-8 in memory.
using ACHAR = char;
