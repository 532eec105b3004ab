/*
 * Keeps a revenue total in the preferences and walks an index up a threshold list as that total
 * grows. A step up is what makes a report, so the index keeps a threshold from being reported
 * twice.
 */
#include "sdk/revenue/Thresholds.h"

#include "base/text/Numbers.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

namespace Halvern::BusinessLogic {

LifetimeRevenue::LifetimeRevenue(std::string key)
    : prefsKey(std::move(key)), revenue(base::ParseDouble(engine::Preferences::GetString(prefsKey)).value_or(0)) {}

void LifetimeRevenue::Increase(double amount) {
    revenue += amount;
    engine::Preferences::SetString(prefsKey, fmt::format("{}", revenue)); // Reads back as the same number.
}

ThresholdCalculator::ThresholdCalculator(const LifetimeRevenue& total,
                                         const ThresholdCalculatorConfiguration& configuration)
    : total(total) {
    UpdateConfiguration(configuration);
}

void ThresholdCalculator::UpdateConfiguration(const ThresholdCalculatorConfiguration& value) {
    configuration = &value;
    reachedIndex = 0;
    // With an empty function the index moves up without a report: a total of 12 with {0, 5, 10,
    // 20} stops at index 2, and 20 is the next to be reported.
    CalculateThreshold({});
}

void ThresholdCalculator::CalculateThreshold(const std::function<void(float)>& thresholdReached) {
    const std::vector<float>& thresholds = configuration->thresholds;
    // The first threshold is the start and is never compared. Adding 1 to the index, not taking 1
    // from the size, ends the loop at once for an empty list, where the unsigned size would wrap
    // round.
    while (reachedIndex + 1 < thresholds.size() && total.Revenue() >= double(thresholds[reachedIndex + 1])) {
        ++reachedIndex;
        if (thresholdReached && configuration->eventsEnabled)
            thresholdReached(thresholds[reachedIndex]);
    }
}

} // namespace Halvern::BusinessLogic
