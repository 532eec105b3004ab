#pragma once

#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/SongData.h"

namespace game {

struct DateRangeElement {
    static void Describe(TypeBuilder<DateRangeElement>& type);

    int day = 1;
    int month = 1;
};

/// The same days every year, both ends included. It may run over the year's end.
struct DateRange {
    static void Describe(TypeBuilder<DateRange>& type);
    /// By the device's local date.
    bool IsTodayInDateRange() const;

    DateRangeElement from;
    DateRangeElement to;
};

struct Season {
    static void Describe(TypeBuilder<Season>& type);
    bool IsSeasonActive() const { return dateRange.IsTodayInDateRange(); }

    SeasonType seasonType{};
    DateRange dateRange;
    std::vector<std::shared_ptr<FurnitureData>> seasonDecorations;
    std::vector<std::shared_ptr<SongData>> seasonSongs;
};

/// Where seasons overlap, the one listed first counts.
class SeasonsData {
public:
    static void Describe(TypeBuilder<SeasonsData>& type);

    /// Both may be null.
    const Season* GetActiveSeason() const;
    const Season* GetSeason(SeasonType type) const;
    bool IsSeasonActive(SeasonType type) const;

private:
    std::vector<Season> seasons;
};

} // namespace game
