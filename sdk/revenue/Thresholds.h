#pragma once

#include "sdk/revenue/BusinessLogicConfigNode.h"

namespace Halvern::BusinessLogic {

/// A running total in US dollars, kept in the preferences.
class LifetimeRevenue {
public:
    explicit LifetimeRevenue(std::string prefsKey);

    double Revenue() const { return revenue; }
    void Increase(double amount);

private:
    std::string prefsKey;
    double revenue;
};

/// Reports each threshold once, as the total crosses it. The total and the configuration must outlive it.
class ThresholdCalculator {
public:
    ThresholdCalculator(const LifetimeRevenue& total, const ThresholdCalculatorConfiguration& configuration);

    /// What the total has reached already is never reported.
    void UpdateConfiguration(const ThresholdCalculatorConfiguration& configuration);
    /// Thresholds that are crossed while events are off are lost.
    void CalculateThreshold(const std::function<void(float)>& thresholdReached);

private:
    const LifetimeRevenue& total;
    const ThresholdCalculatorConfiguration* configuration = nullptr;
    std::size_t reachedIndex = 0;
};

} // namespace Halvern::BusinessLogic
