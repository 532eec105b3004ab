#include "studio/networks/AdsNetworksSystem.h"

#include "studio/Logger.h"

#include <algorithm>

namespace mossel::AdsNetworks {
namespace {
constexpr std::string_view NotFoundById = "couldn't find ad type by id.";
}

AdsNetworksSystem::AdsNetworksSystem(const std::vector<Config::AdsNetworkInfo>& networks) {
    for (const Config::AdsNetworkInfo& network : networks) {
        if (std::ranges::count(supportedAdsTypes, network.TypeId, &SupportedAdsType::TypeId) == 0)
            supportedAdsTypes.push_back({network.TypeId, network.TypeName});
        if (std::ranges::count(supportedAdsNetworks, network.Id, &SupportedAdsNetwork::NetworkId) == 0)
            supportedAdsNetworks.push_back({network.Id, network.NetworkName});
    }
    for (const SupportedAdsType& type : supportedAdsTypes) {
        std::vector<Config::AdsNetworkInfo> members = networks;
        std::erase_if(members, [&](const auto& network) { return network.TypeId != type.TypeId; });
        AdsNetworksGroup& group =
            groups.emplace_back(AdsNetworksGroup{type, {}, AdsShowBehaviourFactory::Create(members)});
        for (const Config::AdsNetworkInfo& network : members)
            group.CachedNetworks.push_back({network.Id, network.NetworkName});
    }
}

const AdsNetworksSystem::AdsNetworksGroup* AdsNetworksSystem::GroupNamed(std::string_view adTypeName) const {
    const auto group = std::ranges::find(groups, adTypeName, &SupportedAdsType::TypeName);
    if (group != groups.end())
        return &*group;
    Utils::Logger::Error("couldn't find ad type by name: " + std::string(adTypeName));
    return nullptr;
}

std::optional<std::vector<SupportedAdsNetwork>>
AdsNetworksSystem::GetSupportedAdsNetworksForType(std::string_view adTypeName) const {
    const AdsNetworksGroup* group = GroupNamed(adTypeName);
    return group ? std::optional(group->CachedNetworks) : std::nullopt;
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(int adTypeId) {
    const auto group = std::ranges::find(groups, adTypeId, &SupportedAdsType::TypeId);
    if (const auto* network = group != groups.end() ? group->showBehaviour->Next() : nullptr)
        return {network->Id, network->NetworkName};
    Utils::Logger::Error(NotFoundById);
    return {};
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(std::string_view adTypeName) {
    const AdsNetworksGroup* group = GroupNamed(adTypeName);
    return group ? NextAdNetworkForType(group->TypeId) : SupportedAdsNetwork();
}

void AdsNetworksSystem::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkSuccess);
}

void AdsNetworksSystem::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkFail);
}

void AdsNetworksSystem::Report(std::string_view adTypeName, std::string_view networkName,
                               void (IAdsShowBehaviour::*report)()) {
    const auto group = std::ranges::find(groups, adTypeName, &SupportedAdsType::TypeName);
    if (group == groups.end())
        Utils::Logger::Error(NotFoundById);
    else if (std::ranges::count(group->CachedNetworks, networkName, &SupportedAdsNetwork::NetworkName) > 0)
        (*group->showBehaviour.*report)();
}

} // namespace mossel::AdsNetworks
