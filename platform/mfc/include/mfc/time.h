/*
 * Keeps a moment and a duration as plain counts of seconds, so comparison and arithmetic need no
 * calendar or time zone. Subtracting one CTime from another gives a CTimeSpan, and adding or
 * subtracting a CTimeSpan gives a CTime again. The calendar getters convert the count through
 * Local() at each call.
 */
#pragma once
// CTime: a point in time with one-second resolution, shown in local time.

#include <ctime>

#include "mfc/cstring.h"

class CTimeSpan {
public:
    constexpr CTimeSpan() = default;
    constexpr explicit CTimeSpan(std::time_t seconds) : seconds_(seconds) {}
    // Days are widened to time_t before multiplying, so a large count is not computed in LONG. For
    // 1, 2, 3, 4 the sum is ((1 * 24 + 2) * 60 + 3) * 60 + 4 = 93784.
    constexpr CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : seconds_(((static_cast<std::time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    constexpr LONGLONG GetTotalSeconds() const { return seconds_; }
    friend constexpr auto operator<=>(const CTimeSpan&, const CTimeSpan&) = default;

private:
    std::time_t seconds_ = 0;
};

class CTime {
public:
    constexpr CTime() = default;
    constexpr explicit CTime(std::time_t time) : time_(time) {}
    // Local time; month 1-12, day 1-31. Out-of-range fields roll over as mktime does.
    CTime(int year, int month, int day, int hour, int minute, int second);

    static CTime GetCurrentTime();

    constexpr std::time_t GetTime() const { return time_; }
    // std::tm counts years from 1900 and months and weekdays from 0, hence the offsets here and
    // below.
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetDayOfWeek() const { return Local().tm_wday + 1; }  // 1 = Sunday

    // strftime codes ("%Y%m%d%H%M%S"), in local time.
    CString Format(const char* format) const;

    friend constexpr auto operator<=>(const CTime&, const CTime&) = default;
    constexpr CTimeSpan operator-(CTime other) const { return CTimeSpan(time_ - other.time_); }
    constexpr CTime operator+(CTimeSpan span) const { return CTime(time_ + span.GetTotalSeconds()); }
    constexpr CTime operator-(CTimeSpan span) const { return CTime(time_ - span.GetTotalSeconds()); }

private:
    std::tm Local() const;

    std::time_t time_ = 0;
};
