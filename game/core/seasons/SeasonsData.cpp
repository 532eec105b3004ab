/*
 * Answers which seasons apply today by comparing month and day with each season's range; the year
 * plays no part. Nothing is cached, so an answer can change at midnight while the game runs.
 */
#include "game/core/seasons/SeasonsData.h"

#include "base/types/TypeBuilder.h"

namespace game {

void DateRangeElement::Describe(TypeBuilder<DateRangeElement>& type) {
    type.Field("day", &DateRangeElement::day).Field("month", &DateRangeElement::month);
}

void DateRange::Describe(TypeBuilder<DateRange>& type) {
    type.Field("from", &DateRange::from).Field("to", &DateRange::to);
}

bool DateRange::IsTodayInDateRange() const {
    // Read once, so that month and day belong to the same moment.
    const DateTime now = DateTime::Now();
    const std::pair today(now.Month(), now.Day());
    const bool begun = today >= std::pair(from.month, from.day);
    const bool notOver = today <= std::pair(to.month, to.day);
    // A range that ends in an earlier month than it starts wraps over the new year, and then one
    // true half is enough. From 1 December to 6 January, 20 December passes by begun, 3 January by
    // notOver, and 5 March by neither.
    return to.month >= from.month ? begun && notOver : begun || notOver;
}

void Season::Describe(TypeBuilder<Season>& type) {
    type.Field("seasonType", &Season::seasonType).Field("dateRange", &Season::dateRange);
    type.Field("seasonDecorations", &Season::seasonDecorations).Field("seasonSongs", &Season::seasonSongs);
}

void SeasonsData::Describe(TypeBuilder<SeasonsData>& type) {
    type.Field("seasons", &SeasonsData::seasons);
}

// The pointer leads into seasons and holds only while that vector is unchanged.
const Season* SeasonsData::GetActiveSeason() const {
    const auto found = std::ranges::find_if(seasons, &Season::IsSeasonActive);
    return found != seasons.end() ? &*found : nullptr;
}

const Season* SeasonsData::GetSeason(SeasonType type) const {
    const auto found = std::ranges::find(seasons, type, &Season::seasonType);
    return found != seasons.end() ? &*found : nullptr;
}

// Looks only at the first entry of this type. It can be true for a season that GetActiveSeason
// passes over in favour of an earlier one.
bool SeasonsData::IsSeasonActive(SeasonType type) const {
    const Season* season = GetSeason(type);
    return season && season->IsSeasonActive();
}

} // namespace game
