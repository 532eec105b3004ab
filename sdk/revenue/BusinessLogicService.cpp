/*
 * Ties one set of revenue trackers to the life of the service: initialising reads and checks the
 * configuration and builds them, and the custom calls reach them through Rules(), which throws
 * outside that span. The attribution service shares none of this state. At its own start it
 * gathers module versions into text parameters and hands them over once, if an attribution service
 * is found.
 */
#include "sdk/revenue/BusinessLogicService.h"

#include "sdk/core/config/CoreModuleInfo.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::BusinessLogic {
namespace {

using ModuleInfo::CoreModuleInfo;

std::string VersionOf(const std::string& moduleId, const char* whenAbsent = "") {
    const auto* module = CoreModuleInfo::Modules().Find(moduleId);
    return module ? module->Version().ToString() : whenAbsent;
}

} // namespace

void BusinessLogicService::OnInitialize() {
    const auto node = Core::Config()->GetConfigNode<BusinessLogicConfigNode>(BusinessLogicConfigNode::ConfigKey);
    // Comes before the trackers are built, as their constructors already read the thresholds from
    // the node.
    node->Validate();
    rules = std::make_unique<RevenueRules>(node);
}

void BusinessLogicService::TrackCustomAdImpression(const Advertisements::AdImpressionInfo& impression) {
    Rules().impressions.TrackAdImpression(impression);
}

void BusinessLogicService::TrackCustomPurchase(double, const std::string&, const std::string&) {
    Rules().purchases.TrackCustomPurchase();
}

// An unreadable module list gives what was read before it.
Attribution::TextParameters AttributionLogicService::GetAdditionalData() {
    Attribution::TextParameters data;
    try {
        // This one key picks the ad module: without it, applovin_max is taken for granted.
        const bool ironSource = CoreModuleInfo::HasKey("ironsource");
        data["ads"] = VersionOf(ironSource ? "ironsource" : "applovin_max");
        data["af"] = VersionOf("appsflyer_sdk");
        // Joins version and mediation in one value: with neither an orbkit_facade module nor the
        // ironsource key it reads "- AL".
        data["orbkit"] = VersionOf("orbkit_facade", "-") + (ironSource ? " IS" : " AL");
        Log::InfoFormat("AttributionLogicService :: GetAdditionalData :: orbkit :: {0}", data["orbkit"]);
    } catch (const base::Error& error) {
        Log::ErrorFormat("{0} :: {1} :: Error while sending AppsFlyer Additional Metadata.\n{2}\n{3}",
                         "AttributionLogicService", "GetAdditionalData", error.what(), "");
    }
    return data;
}

void AttributionLogicService::OnInitialize() {
    if (const auto attribution = Core::GetService<Attribution::IAttributionService>()) {
        Log::Info("AttributionLogicService :: SendAdditionalData");
        attribution->SetAdditionalData(GetAdditionalData());
    }
}

} // namespace Halvern::BusinessLogic
