/*
 * Connects the desktop replacements for the device, store, billing, analytics, consent and other
 * services in one call. Some, such as billing and AppsFlyer, define Java class names on the
 * bridge, while others place an object in the slot that platform::Installed has for their
 * interface. The loopback server is installed before the promotion route is added to it.
 */
#include "standins/StandIns.h"

#include "standins/analytics/GameAnalyticsStandIn.h"
#include "standins/analytics/TenjinStandIn.h"
#include "standins/attribution/AppsFlyerStandIn.h"
#include "standins/billing/BillingStandIn.h"
#include "standins/cloud/CloudStandIn.h"
#include "standins/device/DeviceStandIn.h"
#include "standins/firebase/FirebaseStandIn.h"
#include "standins/firebase/RemoteConfigStandIn.h"
#include "standins/mediation/MediationStandIn.h"
#include "standins/placements/GadsmeStandIn.h"
#include "standins/privacy/ConsentStandIn.h"
#include "standins/review/ReviewStandIn.h"
#include "standins/server/LoopbackServer.h"
#include "standins/store/StoreStandIn.h"

namespace standins {

void InstallStandIns() {
    InstallDevice();
    LoopbackServer::Install();
    // A promotion server with nothing to promote, for as long as no route of its own answers.
    LoopbackServer::Route("promo.test/api/runtime/",
                          [](const ServerRequest&) { return ServerResponse{.status = 204}; });
    InstallStore();
    InstallAppsFlyer();
    InstallConsent();
    InstallFirebase();
    InstallRemoteConfig();
    InstallReview();
    BillingStandIn::Install();
    MediationStandIn::Install();
    // The slot takes the object over through the unique_ptr, so nothing here keeps a pointer to
    // it.
    platform::Installed<platform::ICloudStorage>::Set(std::make_unique<CloudStandIn>());
    platform::Installed<platform::IGameAnalytics>::Set(std::make_unique<GameAnalyticsStandIn>());
    platform::Installed<platform::ITenjin>::Set(std::make_unique<TenjinStandIn>());
    platform::RegisterGadsmeTypes();
    platform::Installed<platform::IGadsme>::Set(std::make_unique<GadsmeStandIn>());
}

} // namespace standins
