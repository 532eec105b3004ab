/*
 * Connects the SDK's services to the three trackers. The constructor applies or requests the
 * remote settings first, then binds purchases, attribution and ads, and passes over a service that
 * isn't there. From then on events arrive through small handlers that filter them or add what a
 * tracker needs, while a few go straight to a tracker. Remote values take one path: OnRemoteValues
 * notes where they are and SetConfiguration passes them to each tracker.
 */
#include "sdk/revenue/RevenueRules.h"

#include "sdk/ads/AdLog.h"
#include "sdk/core/config/CoreModuleInfo.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::BusinessLogic {
namespace {

using namespace Advertisements;
using InAppPurchases::PurchasePtr, InAppPurchases::PurchaseState;

bool IsSubscription(const PurchasePtr& purchase) {
    return purchase->Product()->Type() == InAppPurchases::ProductType::Subscription;
}

bool HasSucceeded(const PurchasePtr& purchase) {
    return purchase->State() == PurchaseState::Succeeded && purchase->Product();
}

} // namespace

RevenueRules::RevenueRules(std::shared_ptr<BusinessLogicConfigNode> configNode) : node(std::move(configNode)) {
    BindRemoteConfig();
    BindPurchases();
    BindAttribution();
    BindAdvertising();
    platform::Gadsme().Shown += {this, &RevenueRules::OnGadsmeImpression};
}

void RevenueRules::BindRemoteConfig() {
    if (!node->importFirebaseConfig) {
        SetConfiguration();
    } else if (const auto service = Core::GetService<Firebase::IFirebaseRemoteConfigService>()) {
        // The second callback brings no values, so it configures the trackers with whatever
        // `remote` holds, which is nothing before the first arrival.
        service->FetchRemoteConfig({this, &RevenueRules::OnRemoteValues}, {this, &RevenueRules::SetConfiguration});
        service->RemoteConfigUpdated() +=
            {this, [this](const Firebase::RemoteValues& values, const auto&) { OnRemoteValues(values); }};
    }
}

void RevenueRules::BindPurchases() {
    if (const auto service = Core::GetService<InAppPurchases::IInAppPurchasesService>()) {
        service->PurchaseUpdated += {this, &RevenueRules::OnPurchaseUpdated};
        service->SubscriptionRenewed += {this, &RevenueRules::OnSubscriptionRenewed};
    }
}

void RevenueRules::BindAttribution() {
    const auto service = Core::GetService<Attribution::IAttributionService>();
    if (!service)
        return;
    using enum Attribution::ConversionStatus;
    // The result may have come before this object was built, so the current status is reported
    // first. The subscriptions below bring the later ones.
    switch (service->ConversionDataStatus()) {
    case Received:
        analytics.ConversionDataReceived(service->ConversionData().value());
        break;
    case Failed:
        analytics.ConversionDataFail("Error conversion status have status failed.");
        break;
    case Unspecified:
        analytics.ConversionDataFail("Unexpected conversion status encountered.");
        break;
    }
    service->ConversionDataReceived += {&analytics, &BasicAnalyticsTracking::ConversionDataReceived};
    service->ConversionDataFailed += {&analytics, &BasicAnalyticsTracking::ConversionDataFail};
}

void RevenueRules::BindAdvertising() {
    const auto service = Core::GetService<IAdvertisementsService>();
    if (!service)
        return;
    service->AdImpression += {&impressions, &AdImpressionTracking::TrackAdImpression};
    if (const auto interstitial = service->GetInterstitialController())
        BindFullScreen(interstitial, "interstitial");
    if (const auto rewarded = service->GetRewardedController()) {
        BindFullScreen(rewarded, "rewarded");
        // BindFullScreen doesn't listen to Ready, so an interstitial that has loaded reports no
        // fill from here.
        rewarded->Ready += {this, [this] { analytics.TrackAdFill("rewarded"); }};
    }
    // A banner has no such flag as BindFullScreen keeps, so each of its clicks is reported.
    if (const auto banner = service->GetBannerController())
        banner->Clicked += {this, [this, banner] { TrackClick(banner, "BannerClicked"); }};
}

template <class Result>
void RevenueRules::BindFullScreen(Ref<IAdUnitController<Result>> controller, std::string adType) {
    // Only the first click of a showing counts.
    const auto awaitsClick = std::make_shared<bool>(false);
    const std::string kind = adType == "rewarded" ? "Rewarded" : "Interstitial";
    // WillShow arms the flag, the first click takes it and Finished clears it: show, click, click,
    // finish makes one TrackAdClick, and a click after the finish makes none. The flag is shared
    // by pointer because each of the three handlers keeps its own copy of what it captures.
    const auto clicked = [=, this] {
        if (std::exchange(*awaitsClick, false))
            TrackClick(controller, (kind + "Clicked").c_str());
    };
    const auto willShow = [=] {
        Log::InfoFormat("BusinessLogicService :: {0}WillShow", kind);
        *awaitsClick = true;
    };
    const auto finished = [=, this](const Result& result) {
        Log::InfoFormat("BusinessLogicService :: {0}Finished", kind);
        *awaitsClick = false;
        if (result.WasSuccess)
            analytics.TrackAdDisplay(adType, result.Placement);
        else
            analytics.TrackAdFail(adType, result.Placement);
    };
    controller->WillShow += {this, willShow};
    controller->Clicked += {this, clicked};
    controller->Finished += {this, finished};
}

template <class Controller>
void RevenueRules::TrackClick(const Controller& controller, const char* handler) {
    const auto provider = controller->CurrentProvider();
    // A dynamic_cast of a null pointer gives null, so a click with no current provider counts as
    // no cross-promotion.
    analytics.TrackAdClick(dynamic_cast<const ICrossPromoProvider*>(provider.get()) != nullptr);
    Log::InfoFormat("BusinessLogicService :: {0} :: Current Provider Type => {1}", handler,
                    provider ? ClassName(*provider) : std::string("none"));
}

void RevenueRules::OnRemoteValues(const Firebase::RemoteValues& values) {
    // Set before the trackers are configured, since they read through `remote`. Only the address
    // is kept, so the values must stay alive for as long as `remote` may be read.
    remote.values = &values;
    SetConfiguration();
}

void RevenueRules::SetConfiguration() {
    purchases.SetConfiguration(remote);
    impressions.SetConfiguration(remote);
    analytics.SetConfiguration(remote);
}

void RevenueRules::OnPurchaseUpdated(const PurchasePtr& purchase) {
    // Subscriptions are left to OnSubscriptionRenewed, so that a payment is added by one handler
    // and not by both. HasSucceeded has to come before IsSubscription, which uses the product
    // without a check.
    if (purchase->Restored() || !HasSucceeded(purchase) || IsSubscription(purchase))
        return;
    Log::InfoFormat("BusinessLogicService :: PurchaseUpdated :: PurchaseUpdated {0}, BaseCost => {1}",
                    purchase->Product()->Id(), purchase->BaseCost());
    purchases.TrackPurchase(*purchase);
}

void RevenueRules::OnSubscriptionRenewed(const PurchasePtr& purchase) {
    // The counterpart of the filter in OnPurchaseUpdated: here a product that is no subscription
    // is passed over.
    if (!HasSucceeded(purchase) || !IsSubscription(purchase))
        return;
    Log::InfoFormat("BusinessLogicService :: SubscriptionUpdated :: SubscriptionUpdated {0}, BaseCost => {1}",
                    purchase->Product()->Id(), purchase->BaseCost());
    purchases.TrackPurchase(*purchase);
}

// Builds the impression record itself, as these come from the platform and not through
// IAdvertisementsService. Mediation is chosen by the same ironsource key that GetAdditionalData
// uses, while network, format and ad unit carry one fixed name.
void RevenueRules::OnGadsmeImpression(const platform::IGadsme::Impression& impression) {
    impressions.TrackAdImpression(
        {.Mediation = ModuleInfo::CoreModuleInfo::HasKey("ironsource") ? "LevelPlay" : "AlMAX",
         .Placement = impression.placementId,
         .Revenue = impression.netRevenue,
         .AdNetwork = "gadsme",
         .AdFormat = "gadsme",
         .AdUnitId = "gadsme"});
}

} // namespace Halvern::BusinessLogic
