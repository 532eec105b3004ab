/*
 * Registers the component types for adverts, analytics, purchases, notifications, gift boxes and
 * rating, each under a string equal to its class name.
 */
#include "base/types/TypeBuilder.h"
#include "game/ui/ads/AdsPluginManager.h"
#include "game/ui/ads/AdvertisingManager.h"
#include "game/ui/ads/InGameAdsManager.h"
#include "game/ui/analytics/AnalyticsManager.h"
#include "game/ui/giftbox/GiftBoxArrow.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "game/ui/giftbox/GiftBoxTimer.h"
#include "game/ui/purchases/IAPElementCurrency.h"
#include "game/ui/purchases/IAPElementNonConsumable.h"
#include "game/ui/purchases/IAPsListView.h"
#include "game/ui/purchases/PushNotificationsManager.h"
#include "game/ui/rateus/RateUsManager.h"
#include "game/ui/rateus/RateUsWindowScreen.h"

namespace game {

// The names are plain literals that the language does not tie to the classes: renaming a class
// leaves its string as it was, so the two have to be kept in step by hand.
void RegisterAdaptersTypes() {
    using base::RegisterType;
    RegisterType<AdsPluginManager>("AdsPluginManager");
    RegisterType<AdvertisingManager>("AdvertisingManager");
    // Has no include of its own name; its declaration arrives through the headers above, as those
    // of IAPsManager and IAPElementGeneral do.
    RegisterType<InGameAdController>("InGameAdController");
    RegisterType<InGameAdsManager>("InGameAdsManager");
    RegisterType<AnalyticsManager>("AnalyticsManager");

    RegisterType<IAPsManager>("IAPsManager");
    RegisterType<IAPElementGeneral>("IAPElementGeneral");
    RegisterType<IAPElementCurrency>("IAPElementCurrency");
    // Passes IAPElementGeneral as a second type, which also has its own entry above.
    RegisterType<IAPElementNonConsumable, IAPElementGeneral>("IAPElementNonConsumable");
    RegisterType<IAPsListView>("IAPsListView");

    // The Android and iOS types are both registered in every build, as no platform condition
    // surrounds them.
    RegisterType<PushNotificationsAndroidManager>("PushNotificationsAndroidManager");
    RegisterType<PushNotificationsIosManager>("PushNotificationsIosManager");
    RegisterType<PushNotificationsPlatformManager>("PushNotificationsPlatformManager");
    RegisterType<PushNotificationsManager>("PushNotificationsManager");

    RegisterType<GiftBoxManager>("GiftBoxManager");
    RegisterType<GiftBoxTimer>("GiftBoxTimer");
    RegisterType<GiftBoxArrow>("GiftBoxArrow");

    RegisterType<RateUsManager>("RateUsManager");
    RegisterType<RateUsWindowScreen>("RateUsWindowScreen");
}

} // namespace game
