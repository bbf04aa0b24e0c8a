/*
 * Builds a time_t from local calendar fields and formats it as local time through strftime.
 */
#include "mfc/time.h"

#include <array>

// mktime carries fields that are out of range over into the next: day 32 of January becomes 1
// February.
CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;  // let the time zone decide
    time_ = std::mktime(&fields);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

std::tm CTime::Local() const {
    std::tm fields{};
    localtime_r(&time_, &fields);
    return fields;
}

CString CTime::Format(const char* format) const {
    if (!format || !*format) return CString();
    const std::tm fields = Local();
    std::array<char, 512> text{};
    // strftime returns 0 when the text and its terminator don't fit into the 512 bytes, which
    // gives an empty string.
    const size_t length = std::strftime(text.data(), text.size(), format, &fields);
    return CString(text.data(), static_cast<int>(length));
}
