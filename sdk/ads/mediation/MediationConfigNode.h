#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::Advertisements::Mediation {

/// Whether the build includes an ad network's adapter. Nothing reads it at run time.
struct AdapterUseChoice {
    static void Describe(base::TypeBuilder<AdapterUseChoice>& type);

    std::string adapterName;
    bool use = true;
    bool isRequired = false;
    bool isDefault = false;
};

class MediationConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "AlmaxConfigNode";

    static std::shared_ptr<MediationConfigNode> Read();
    static void Describe(base::TypeBuilder<MediationConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    std::vector<AdapterUseChoice> appleAdapters;
    std::vector<AdapterUseChoice> androidAdapters;
    bool showMediationDebugOnStart = false;
    std::string appLovinId = "default"; ///< The SDK key. Keep it out of logs.
    std::string videoId;
    std::string interstitialId;
    std::string appOpenAdId;
    std::string bannerId;
    std::string adMobAppId;
    bool enableMediationLogs = false;
};

/// An adapter that ships with the app.
struct MediationAdapterVersionInfo {
    static void Describe(base::TypeBuilder<MediationAdapterVersionInfo>& type);
    /// The adapters the app ships with; none when the shipped list is missing or empty.
    static std::vector<MediationAdapterVersionInfo> AdapterList();

    std::string name;
    std::string version;
};

} // namespace Halvern::Advertisements::Mediation
