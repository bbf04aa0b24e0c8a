#include "acdb/handle.h"

#include <cstdio>
#include <cstring>

#include "acdb/object_id.h"

AcDbHandle::AcDbHandle(const ACHAR* hexText) {
    if (hexText == nullptr || *hexText == '\0' || std::strlen(hexText) > 16) return;
    Adesk::UInt64 value = 0;
    for (const char* p = hexText; *p != '\0'; ++p) {
        int digit;
        if (*p >= '0' && *p <= '9') digit = *p - '0';
        else if (*p >= 'a' && *p <= 'f') digit = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') digit = *p - 'A' + 10;
        else return;
        value = (value << 4) | static_cast<Adesk::UInt64>(digit);
    }
    value_ = value;
}

AcDbHandle::AcDbHandle(const AcDbObjectId& id) : AcDbHandle(id.handle()) {}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, std::size_t bufferLength) const {
    const std::string text = asciiText();
    if (buffer == nullptr || bufferLength < text.size() + 1) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

std::string AcDbHandle::asciiText() const {
    char text[17];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value_));
    return text;
}
