/*
 * Converts a handle between its 64-bit value and hexadecimal text. Parsing takes either letter
 * case without a prefix, while writing gives upper case without leading zeros.
 */
#include "acdb/handle.h"

#include <cstring>

#include "acdb/object_id.h"

AcDbHandle::AcDbHandle(const ACHAR* hexText) {
    // Sixteen digits fill 64 bits; a seventeenth would shift the first one out.
    if (hexText == nullptr || *hexText == '\0' || std::strlen(hexText) > 16) return;
    Adesk::UInt64 value = 0;
    for (const char* p = hexText; *p != '\0'; ++p) {
        int digit;
        if (*p >= '0' && *p <= '9')
            digit = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            digit = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F')
            digit = *p - 'A' + 10;
        else
            return;
        // "1F" gives 1, then 1 * 16 + 15 = 31.
        value = (value << 4) | static_cast<Adesk::UInt64>(digit);
    }
    // Reached only when the whole text was hexadecimal, so "12G" assigns nothing.
    value_ = value;
}

AcDbHandle::AcDbHandle(const AcDbObjectId& id) : AcDbHandle(id.handle()) {}

// Written digit by digit: a run writes the handle of every object it calculates.
bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, std::size_t bufferLength) const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Starting at one makes zero come out as "0". For 0x2A the loop stops at 2, so the buffer
    // needs 3 characters.
    std::size_t digits = 1;
    while (digits < 16 && (value_ >> (4 * digits)) != 0) ++digits;
    if (buffer == nullptr || bufferLength < digits + 1) return false;
    for (std::size_t i = 0; i < digits; ++i) buffer[digits - 1 - i] = kDigits[(value_ >> (4 * i)) & 0xF];
    buffer[digits] = '\0';
    return true;
}

std::string AcDbHandle::asciiText() const {
    char text[17];
    getIntoAsciiBuffer(text, sizeof text);
    return text;
}
