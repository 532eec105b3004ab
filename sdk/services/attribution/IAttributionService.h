#pragma once

#include "base/Json.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Attribution {

enum class ConversionStatus { Unspecified, Received, Failed };
enum class AdRevenueMediation { LevelPlay, AppLovinMax, Custom, Direct, Other };

using TextParameters = OrderedMap<std::string, std::string>;
/// Where the install came from, as the provider tells it.
using ConversionValues = base::Json::Object;

/// Install attribution. The provider starts only once the player has been asked for consent.
class IAttributionService : public virtual ICoreService {
public:
    virtual ConversionStatus ConversionDataStatus() const = 0;
    virtual bool IsAttributionProviderStarted() const = 0;
    virtual std::string UniqueDeviceId() const = 0;
    virtual const std::optional<ConversionValues>& ConversionData() const = 0;

    virtual void StartAttributionProvider() = 0;
    virtual void SetCustomUserId(const std::string& customUserId) = 0;
    virtual void SendEvent(const std::string& eventName, const std::optional<TextParameters>& parameters = {}) = 0;
    /// Does nothing where the provider sees the store's purchases itself.
    virtual void TrackPurchase(double revenue, const std::string& currency, const std::string& contentId) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation, double revenue,
                              const std::string& revenueCurrency, const TextParameters& revenueParameters) = 0;
    virtual void SetAdditionalData(const TextParameters& additionalData) = 0;

    Event<const ConversionValues&> ConversionDataReceived;
    Event<const std::string&> ConversionDataFailed;
    Event<> AttributionProviderStarted;
};

} // namespace Halvern::Attribution
