/*
 * Imitates the AppsFlyer plug-in by defining its Java classes on the bridge, with handlers that
 * write to one record. The app must call initSDK before startSDK, because the first stores the
 * name of the object to which the second sends the conversion data.
 */
#include "standins/attribution/AppsFlyerStandIn.h"

#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/storage/Folders.h"
#include "standins/device/Plugin.h"

#include <filesystem>

namespace standins {

void InstallAppsFlyer() {
    DefineBundle();
    const DeviceRecord record("appsflyer");
    // Shared by the initSDK and startSDK handlers, which outlive this function, so each holds its
    // own copy of the pointer.
    const auto listenerName = std::make_shared<std::string>();

    JavaObject& plugin = Bridge::DefineClass("com.appsflyer.AppsFlyerWrapper");
    DefineRecorded(plugin, record,
                   {"setIsDebug", "enableTCFDataCollection", "setCustomerUserId", "setAppInviteOneLinkID", "sendEvent",
                    "logAdRevenue", "setAdditionalData"});
    plugin.Define("updateServerUninstallToken", [record](const JavaArguments& arguments) {
        // The token is masked before it is written, so the record shows that a call came without
        // holding the full token.
        record.Write("updateServerUninstallToken " + base::Masked(arguments.at(0).AsText()));
    });
    plugin.Define("getAppsFlyerId", [](const JavaArguments&) { return InstallId("appsflyer"); });
    // The developer key stays out of the record.
    plugin.Define("initSDK", [=](const JavaArguments& arguments) {
        *listenerName = arguments.at(2).AsText();
        record.Write("initSDK " + arguments.at(1).AsText());
    });
    plugin.Define("startSDK", [=](const JavaArguments&) {
        record.Write("startSDK");
        // The file is looked up at each startSDK, so an edited conversion-data.json counts from
        // the next start without installing again.
        const std::string path = engine::Folders::Device() + "/conversion-data.json";
        Bridge::SendMessage(*listenerName, "onConversionDataSuccess",
                            std::filesystem::exists(path) ? base::ReadFile(path) : R"({"af_status":"Organic"})");
    });

    Bridge::DefineClass("com.android.billingclient.api.BillingClientStateListener");
    DefineRecorded(Bridge::DefineClass("com.appsflyer.PurchaseConnectorWrapper"), record,
                   {"init", "setIsSandbox", "setAutoLogPurchaseRevenue", "setPurchaseRevenueValidationListeners",
                    "build", "startObservingTransactions"});
}

} // namespace standins
