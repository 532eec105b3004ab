#pragma once

#include "sdk/services/attribution/AppsFlyerConfigNode.h"
#include "sdk/services/attribution/AppsFlyerListener.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/consent/IConsentService.h"
#include "sdk/services/firebase/IFirebaseService.h"

namespace Halvern::Attribution::AppsFlyer {

/// The provider starts at most once in a process: a second initialisation finds it started, with its conversion data.
class AppsFlyerService : public CoreService, public IAttributionService {
public:
    ConversionStatus ConversionDataStatus() const override;
    bool IsAttributionProviderStarted() const override;
    std::string UniqueDeviceId() const override;
    const std::optional<ConversionValues>& ConversionData() const override;

    void StartAttributionProvider() override;
    void SetCustomUserId(const std::string& customUserId) override;
    void SendEvent(const std::string& eventName, const std::optional<TextParameters>& parameters) override;
    void TrackPurchase(double revenue, const std::string& currency, const std::string& contentId) override;
    void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation, double revenue,
                      const std::string& revenueCurrency, const TextParameters& revenueParameters) override;
    void SetAdditionalData(const TextParameters& additionalData) override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void InitializePurchaseConnector();
    bool HasRequiredConsents() const;
    void OnConsentChanged(Privacy::ConsentType type);
    /// Lets the provider tell an uninstall by the push token, now or once it comes.
    void HandOverUninstallToken();
    void OnPushTokenReceived(const std::string& token);
    /// Makes the analytics app-instance id the customer user id, now or once the analytics plug-in has answered.
    void HandOverAppInstanceId();
    void OnAppInstanceIdReceived(const std::string& id);
    void OnConversionDataSuccess(const std::string& text);
    void OnConversionDataFail(const std::string& error);

    std::shared_ptr<AppsFlyerConfigNode> node;
    Ref<AppsFlyerListener> listener;
    Ref<Privacy::IConsentService> consentService;
    Ref<Firebase::IFirebaseService> analytics;
    bool hasCustomUserId = false;
};

} // namespace Halvern::Attribution::AppsFlyer
