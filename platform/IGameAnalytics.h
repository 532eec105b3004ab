#pragma once

#include "platform/Installed.h"

#include <string>

namespace platform {

/// The analytics service that the game reports to.
class IGameAnalytics {
public:
    enum class ProgressionStatus { Start = 1, Complete, Fail };

    virtual ~IGameAnalytics() = default;
    virtual void Initialize() = 0;
    /// While it is off, events are dropped.
    virtual void SetEnabledEventSubmission(bool enabled) = 0;

    virtual void NewDesignEvent(const std::string& name) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
    virtual void NewBusinessEvent(const std::string& currency, int cents, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;
};

inline IGameAnalytics& GameAnalytics() {
    return Installed<IGameAnalytics>::Get();
}

} // namespace platform
