#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/services/firebase/IFirebaseRemoteConfigService.h"

namespace Halvern::Firebase {

class FirebaseRemoteConfigConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "core_firebaseRemoteConfig";

    static void Describe(base::TypeBuilder<FirebaseRemoteConfigConfigNode>& type);
    static std::shared_ptr<FirebaseRemoteConfigConfigNode> Current();
    std::string Key() const override { return ConfigKey; }

    bool delayFetchUntilConsent = false;
    std::string coreDiffKey = "CORE_CONFIG_DIFF"; ///< The remote key whose value patches the SDK's configuration.
};

/// Remote configuration on one platform. The service and the start-up handler share it.
class IFirebaseRemoteConfig : public IRemoteValuesSource {
public:
    static IFirebaseRemoteConfig& Shared();

    /// Further calls do nothing until Deinitialize.
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

class FirebaseRemoteConfigService : public CoreService, public IFirebaseRemoteConfigService {
public:
    bool IsRemoteConfigInitialized() const override { return source.IsRemoteConfigInitialized(); }
    bool IsFetching() const override { return source.IsFetching(); }
    const RemoteValues& RemoteConfig() const override { return source.RemoteConfig(); }
    void FetchRemoteConfig() override { source.FetchRemoteConfig(); }
    void FetchRemoteConfig(Callback<const RemoteValues&> succeeded, Callback<> failed) override {
        source.FetchRemoteConfig(std::move(succeeded), std::move(failed));
    }
    Task<const RemoteValues*> FetchRemoteConfigAsync() override { return source.FetchRemoteConfigAsync(); }

    Event<>& FirebaseRemoteConfigInitializedSuccessful() override {
        return source.FirebaseRemoteConfigInitializedSuccessful();
    }
    Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() override {
        return source.RemoteConfigLoadingSucceeded();
    }
    Event<>& RemoteConfigLoadingFailed() override { return source.RemoteConfigLoadingFailed(); }
    Event<const RemoteValues&, const std::vector<std::string>&>& RemoteConfigUpdated() override {
        return source.RemoteConfigUpdated();
    }

private:
    void OnInitialize() override { source.Initialize(); }
    void OnDeinitialize() override { source.Deinitialize(); }

    IFirebaseRemoteConfig& source = IFirebaseRemoteConfig::Shared();
};

} // namespace Halvern::Firebase
