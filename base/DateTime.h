#pragma once

#include "base/Clock.h"

#include <compare>
#include <optional>
#include <string>

namespace base {

/// A length of calendar time.
struct TimeSpan {
    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalHours() / 24; }

    /// Places are d, hh, mm and ss; the sign and units that the pattern lacks are dropped: "mm:ss" of an hour is
    /// "00:00".
    std::string Format(std::string_view pattern) const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time of day, local or UTC as its user decides. The default is the earliest there is, 0001-01-01.
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow() { return {Clock::UtcTicks()}; }
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds) { return {UnixEpochTicks + seconds * TicksPerSecond}; }
    /// Reads what Format writes with the same pattern.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    DateTime ToLocal() const { return {ticks + Clock::LocalOffsetTicks(ticks)}; }
    DateTime ToUtc() const;
    std::int64_t UnixSeconds() const { return (ticks - UnixEpochTicks) / TicksPerSecond; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// The midnight that began the day.
    DateTime Date() const;

    /// Places are yyyy, yy, MM, dd, HH, mm and ss; everything else stands as it is.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace base
