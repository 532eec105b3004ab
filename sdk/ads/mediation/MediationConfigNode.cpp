/*
 * Maps the mediation settings and the shipped adapter list to named fields, and reads both.
 * Settings come from the SDK configuration under the node's key, while the adapter list is parsed
 * from a JSON resource.
 */
#include "sdk/ads/mediation/MediationConfigNode.h"

#include "engine/scene/Resources.h"
#include "sdk/core/Core.h"
#include "sdk/core/json/Json.h"

namespace Halvern::Advertisements::Mediation {
namespace {

constexpr char AdapterListFile[] = "Core/ApplovinMaxAdapterVersionInfo.json";

} // namespace

// The strings are the names used in the data, separate from the members: changing one breaks the
// match with existing data.
void AdapterUseChoice::Describe(base::TypeBuilder<AdapterUseChoice>& type) {
    type.Field("adapterName", &AdapterUseChoice::adapterName)
        .Field("use", &AdapterUseChoice::use)
        .Field("isRequired", &AdapterUseChoice::isRequired)
        .Field("isDefault", &AdapterUseChoice::isDefault);
}

std::shared_ptr<MediationConfigNode> MediationConfigNode::Read() {
    return Core::Config()->GetConfigNode<MediationConfigNode>(ConfigKey);
}

void MediationConfigNode::Describe(base::TypeBuilder<MediationConfigNode>& type) {
    using Node = MediationConfigNode;
    // The base's description is included first, so that ConfigNode's own fields are covered as
    // well.
    type.Base<ConfigNode>()
        .Field("appleAdapters", &Node::appleAdapters)
        .Field("androidAdapters", &Node::androidAdapters)
        .Field("showMediationDebugOnStart", &Node::showMediationDebugOnStart)
        .Field("appLovinId", &Node::appLovinId)
        .Field("videoId", &Node::videoId)
        .Field("interstitialId", &Node::interstitialId)
        .Field("appOpenAdId", &Node::appOpenAdId)
        .Field("bannerId", &Node::bannerId)
        .Field("adMobAppId", &Node::adMobAppId)
        .Field("enableMediationLogs", &Node::enableMediationLogs);
}

void MediationAdapterVersionInfo::Describe(base::TypeBuilder<MediationAdapterVersionInfo>& type) {
    type.Field("name", &MediationAdapterVersionInfo::name).Field("version", &MediationAdapterVersionInfo::version);
}

std::vector<MediationAdapterVersionInfo> MediationAdapterVersionInfo::AdapterList() {
    // Looks for the resource before loading it, so a missing file gives empty text.
    const std::string text =
        engine::Resources::Find(AdapterListFile).empty() ? "" : engine::Resources::LoadBytes(AdapterListFile);
    // Empty text is not valid JSON, so it is replaced by an empty array: a missing file and an
    // empty one both parse to a list with no entries.
    return Json::DeserializeFromString<std::vector<MediationAdapterVersionInfo>>(text.empty() ? "[]" : text);
}

} // namespace Halvern::Advertisements::Mediation
