/*
 * Converts tick counts to calendar fields and text, and back. Writing and parsing both use small
 * tables that pair pattern letters with a value: PlaceAt finds the entry that the pattern begins
 * with, Fill writes the values out and Parse reads them in. Parse leaves most of its checking to
 * the end, where it formats its result and compares that with the input.
 */
#include "base/DateTime.h"

#include "base/text/Numbers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <span>

namespace base {
namespace {

constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

struct Place {
    std::string_view letters;
    std::int64_t value = 0;
};

// Gives the first match in table order, or null where the pattern has a literal character. Letters
// that begin with another entry's letters must therefore come first in the table, as yyyy does
// before yy.
Place* PlaceAt(std::string_view pattern, std::span<Place> places) {
    const auto found =
        std::ranges::find_if(places, [&](const Place& place) { return pattern.starts_with(place.letters); });
    return found != places.end() ? &*found : nullptr;
}

std::string Fill(std::string_view pattern, std::span<Place> places) {
    std::string text;
    while (!pattern.empty()) {
        const Place* place = PlaceAt(pattern, places);
        // The number of letters is the least width, not a limit: 7 under "mm" gives "07", and 12
        // under "d" gives "12".
        text += place ? fmt::format("{:0{}}", place->value, place->letters.size()) : std::string(1, pattern[0]);
        pattern.remove_prefix(place ? place->letters.size() : 1);
    }
    return text;
}

// sys_days counts from 1970 and ticks from year 1, hence the 719,162 days taken off. The division
// drops the time of day.
std::chrono::year_month_day CalendarDay(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.ticks / TicksPerDay - UnixEpochTicks / TicksPerDay));
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * TicksPerSecond)};
}

std::string TimeSpan::Format(std::string_view pattern) const {
    const std::int64_t seconds = std::abs(ticks / TicksPerSecond);
    // Only days are unbounded; the smaller units wrap. 90,061 seconds are 1 day, 01 hour, 01
    // minute and 01 second.
    Place places[] = {
        {"d", seconds / 86'400}, {"hh", seconds / 3600 % 24}, {"mm", seconds / 60 % 60}, {"ss", seconds % 60}};
    return Fill(pattern, places);
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 31 February 2023 becomes 3 March.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return FromUnixSeconds(((date.time_since_epoch().count() * 24 + hour) * 60 + minute) * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Each place takes exactly as many characters as it has letters, so texts of another length
    // cannot match. It also keeps the substr below within the text.
    if (text.size() != pattern.size())
        return {};
    // What the pattern lacks keeps these values: "08:30" read with "HH:mm" is 08:30 on 0001-01-01.
    Place places[] = {{"yyyy", 1}, {"MM", 1}, {"dd", 1}, {"HH"}, {"mm"}, {"ss"}};
    for (std::size_t at = 0; at < pattern.size();) {
        Place* place = PlaceAt(pattern.substr(at), places);
        // Unreadable digits become 0 for now; the comparison at the end rejects them, as "00" is
        // not "ab".
        if (place)
            place->value = ParseInt(text.substr(at, place->letters.size())).value_or(0);
        at += place ? place->letters.size() : 1;
    }
    const auto part = [&](int index) { return static_cast<int>(places[index].value); };
    const DateTime time = From(part(0), part(1), part(2), part(3), part(4), part(5));
    // Writing it back catches wrong separators, stray letters and the 31st of February alike.
    return time.ticks >= 0 && time.Format(pattern) == text ? std::optional(time) : std::nullopt;
}

DateTime DateTime::ToUtc() const {
    // The offset depends on the UTC time that is being sought, so the inner call makes a first
    // guess and the outer one corrects it. Where +1 h turns to +2 h at 01:00 UTC, 01:30 local is
    // first read with +2 h, giving 23:30 the day before; +1 h holds there, so the result is 00:30
    // UTC.
    return {ticks - Clock::LocalOffsetTicks(ticks - Clock::LocalOffsetTicks(ticks))};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDay(*this).day()));
}

DateTime DateTime::Date() const {
    return {ticks - ticks % TicksPerDay};
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::int64_t seconds = ticks % TicksPerDay / TicksPerSecond;
    Place places[] = {{"yyyy", Year()},       {"yy", Year() % 100},      {"MM", Month()},     {"dd", Day()},
                      {"HH", seconds / 3600}, {"mm", seconds / 60 % 60}, {"ss", seconds % 60}};
    return Fill(pattern, places);
}

} // namespace base
