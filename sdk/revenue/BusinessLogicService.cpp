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
    node->Validate();
    rules = std::make_unique<RevenueRules>(node);
}

void BusinessLogicService::TrackCustomAdImpression(const Advertisements::AdImpressionInfo& impression) {
    Rules().impressions.TrackAdImpression(impression);
}

void BusinessLogicService::TrackCustomPurchase(double, const std::string&, const std::string&) {
    Rules().purchases.TrackCustomPurchase();
}

Attribution::TextParameters AttributionLogicService::GetAdditionalData() {
    const bool ironSource = CoreModuleInfo::HasKey("ironsource");
    const std::string facade = VersionOf("orbkit_facade", "-") + (ironSource ? " IS" : " AL");
    Log::InfoFormat("AttributionLogicService :: GetAdditionalData :: orbkit :: {0}", facade);
    return {{"ads", VersionOf(ironSource ? "ironsource" : "applovin_max")},
            {"af", VersionOf("appsflyer_sdk")},
            {"orbkit", facade}};
}

void AttributionLogicService::OnInitialize() {
    if (const auto attribution = Core::GetService<Attribution::IAttributionService>()) {
        Log::Info("AttributionLogicService :: SendAdditionalData");
        attribution->SetAdditionalData(GetAdditionalData());
    }
}

} // namespace Halvern::BusinessLogic
