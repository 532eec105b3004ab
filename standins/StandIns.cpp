#include "standins/StandIns.h"

#include "standins/analytics/GameAnalyticsStandIn.h"
#include "standins/analytics/TenjinStandIn.h"
#include "standins/attribution/AppsFlyerStandIn.h"
#include "standins/billing/BillingStandIn.h"
#include "standins/cloud/CloudStandIn.h"
#include "standins/device/DeviceStandIn.h"
#include "standins/firebase/FirebaseStandIn.h"
#include "standins/firebase/MessagingStandIn.h"
#include "standins/firebase/RemoteConfigStandIn.h"
#include "standins/mediation/MediationStandIn.h"
#include "standins/placements/GadsmeStandIn.h"
#include "standins/privacy/ConsentStandIn.h"
#include "standins/privacy/PermissionsStandIn.h"
#include "standins/review/ReviewStandIn.h"
#include "standins/server/LoopbackServer.h"
#include "standins/server/PromotionServer.h"
#include "standins/social/FacebookStandIn.h"
#include "standins/store/StoreStandIn.h"
#include "standins/webview/WebViewStandIn.h"

namespace standins {

void InstallStandIns() {
    InstallDevice();
    LoopbackServer::Install();
    InstallPromotionServer();
    InstallAppsFlyer();
    InstallConsent();
    PermissionsStandIn::Install();
    InstallFirebase();
    InstallMessaging();
    InstallRemoteConfig();
    InstallReview();
    InstallStore();
    InstallWebViews();
    BillingStandIn::Install();
    MediationStandIn::Install();
    platform::Installed<platform::ICloudStorage>::Set(std::make_unique<CloudStandIn>());
    platform::Installed<platform::IGameAnalytics>::Set(std::make_unique<GameAnalyticsStandIn>());
    platform::Installed<platform::IFacebookSdk>::Set(std::make_unique<FacebookStandIn>());
    platform::Installed<platform::ITenjin>::Set(std::make_unique<TenjinStandIn>());
    platform::RegisterGadsmeTypes();
    platform::Installed<platform::IGadsme>::Set(std::make_unique<GadsmeStandIn>());
}

} // namespace standins
