/*
 * Declares what the save keeps about the last request for a rating.
 */
#pragma once

#include "game/core/Vocabulary.h"

namespace game {

// The numbers are spelled out, so reordering the entries does not change them.
enum class RateUsLastResult { Default = 0, CanceledFirstTime = 100, Canceled = 101, Support = 200, Rated = 300 };

struct RateUsRecord {
    static void Describe(TypeBuilder<RateUsRecord>& type);
    std::string ToString() const;

    int SaveVersion = 0;
    RateUsLastResult LastResult = RateUsLastResult::Default;
    std::int64_t LastSeenTimestamp = 0; ///< Unix seconds.
    int LastSeenCheckouts = 0;
};

} // namespace game
