#pragma once

#include "sdk/services/consent/IConsentService.h"

#include <variant>

namespace Halvern::Firebase {

/// How the consent platform knows analytics and crash reporting.
constexpr char UsercentricsID[] = "18sYhhpoX23N-Z";

using ParameterValue = std::variant<std::monostate, int, std::int64_t, float, double, std::string, bool>;
using Parameters = OrderedMap<std::string, ParameterValue>;

/// What the analytics service offers. Events are dropped, with a warning, until the player has consented.
class IFirebaseAnalytics : public Privacy::IConsentConsumer {
public:
    virtual void LogEvent(const std::string& eventName, const std::optional<Parameters>& parameters = {}) = 0;
    /// Once for the install. An event that is dropped is not offered again.
    virtual void LogEventOnce(const std::string& eventName) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// None clears it.
    virtual void SetUserPropertyString(const std::string& name, const NullableText& value) = 0;
    virtual void SetSessionTimeoutDuration(std::int64_t seconds) = 0;
    /// Empty until the plug-in has answered.
    virtual std::string AppInstanceId() const = 0;
    /// Raised on the main thread with the plug-in's answer, which comes some frames after the service has started.
    virtual Event<const std::string&>& AppInstanceIdReceived() = 0;
};

class IFirebaseService : public virtual ICoreService, public IFirebaseAnalytics {};

} // namespace Halvern::Firebase
