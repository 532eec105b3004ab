#pragma once

#include "sdk/core/services/IRemoteConfigHandler.h"
#include "sdk/services/firebase/FirebaseRemoteConfigService.h"

namespace Halvern::Firebase {

/// Fetches the remote values once at start-up, before or after the services, and applies the patch among them.
class FirebaseRemoteConfigHandler : public base::Tracked, public Initialization::IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return !FirebaseRemoteConfigConfigNode::Current()->delayFetchUntilConsent; }
    void Initialize(Callback<> configDownloaded) override;
    void Deinitialize(Callback<> finished) override;
    /// Merges a non-empty patch into the live configuration and keeps it for the next start; an empty one does nothing.
    static void ApplyPatchFromRemoteConfig(const std::string& diff);

private:
    void GetRemoteConfig();
    void StopWaiting();
    void OnRemoteConfigLoadingSucceeded(const RemoteValues& values);
    void OnRemoteConfigLoadingFailed();

    IFirebaseRemoteConfig& remoteConfig = IFirebaseRemoteConfig::Shared();
    std::string coreDiffKey;
    Callback<> patchingCompleted;
};

} // namespace Halvern::Firebase
