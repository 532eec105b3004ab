#pragma once

#include "platform/bridge/JavaObject.h"
#include "sdk/services/firebase/FirebaseRemoteConfigService.h"

namespace Halvern::Firebase {

/// Keeps the remote values and runs one fetch at a time through the plug-in, whose answers it takes on the main thread.
class AndroidFirebaseRemoteConfig : public base::Tracked, public IFirebaseRemoteConfig {
public:
    static constexpr char FirebaseRemoteConfigJavaClass[] =
        "com.halvern.firebase.remoteconfig.FirebaseRemoteConfigWrapper";
    static constexpr std::int64_t MinimumFetchInterval = 3600; ///< Seconds.

    void Initialize() override;
    void Deinitialize() override;

    bool IsRemoteConfigInitialized() const override { return isRemoteConfigInitialized; }
    bool IsFetching() const override { return operation != nullptr; }
    const RemoteValues& RemoteConfig() const override { return values; }
    void FetchRemoteConfig() override;
    void FetchRemoteConfig(Callback<const RemoteValues&> succeeded, Callback<> failed) override;
    Task<const RemoteValues*> FetchRemoteConfigAsync() override;

    Event<>& FirebaseRemoteConfigInitializedSuccessful() override { return initialized; }
    Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() override { return loadingSucceeded; }
    Event<>& RemoteConfigLoadingFailed() override { return loadingFailed; }
    Event<const RemoteValues&, const std::vector<std::string>&>& RemoteConfigUpdated() override { return updated; }

private:
    struct FetchOperation {
        base::CompletionSource<const RemoteValues*> result;
        Event<const RemoteValues&> succeeded;
        Event<> failed;
        bool isRunning = false; ///< False while it waits for consent.
    };

    platform::JavaObjectPtr MakeListener();
    void FollowQuit();
    void StartFetchIfAllowed();
    void OnConsentChanged(bool) { StartFetchIfAllowed(); }
    void FinishFetch(bool success);
    void CancelFetch();

    void OnInitializeSucceeded(const platform::JavaArguments&);
    void OnFetchSucceeded(const platform::JavaArguments& answer);
    void OnFetchFailed(const platform::JavaArguments&);
    void OnValuesUpdated(const platform::JavaArguments& answer);

    platform::JavaObjectPtr remoteConfigJava;
    bool isRemoteConfigInitialized = false;
    bool delayFetchUntilConsent = false;
    std::unique_ptr<FetchOperation> operation;
    RemoteValues values;

    Event<> initialized;
    Event<const RemoteValues&> loadingSucceeded;
    Event<> loadingFailed;
    Event<const RemoteValues&, const std::vector<std::string>&> updated;
};

} // namespace Halvern::Firebase
