/*
 * Declares the analytics replacement, whose two flags together decide whether an event reaches the
 * record.
 */
#pragma once

#include "platform/IGameAnalytics.h"
#include "standins/device/DeviceRecord.h"

namespace standins {

/// Records, in "game-analytics", the events that would be submitted.
class GameAnalyticsStandIn : public platform::IGameAnalytics {
public:
    void Initialize() override;
    void SetEnabledEventSubmission(bool enabled) override;
    void NewDesignEvent(const std::string& name) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& name) override;
    void NewBusinessEvent(const std::string& currency, int cents, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;

private:
    void Submit(const std::string& event) const;

    DeviceRecord record{"game-analytics"};
    bool initialized = false;
    // On from the start, so events are recorded after Initialize even when
    // SetEnabledEventSubmission was not called.
    bool submitting = true;
};

} // namespace standins
