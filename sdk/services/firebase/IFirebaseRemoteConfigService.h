#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Firebase {

using RemoteValues = OrderedMap<std::string, std::string>;

/// Flat settings from the server. Every caller sees the one live map. Main thread only, callbacks included.
class IRemoteValuesSource {
public:
    virtual ~IRemoteValuesSource() = default;
    virtual bool IsRemoteConfigInitialized() const = 0;
    /// Also while the fetch waits for consent.
    virtual bool IsFetching() const = 0;
    virtual const RemoteValues& RemoteConfig() const = 0;
    bool IsRemoteConfigLoaded() const { return !RemoteConfig().IsEmpty(); }

    /// Starts a fetch or joins the one under way. A fetch that is cancelled calls neither callback.
    virtual void FetchRemoteConfig(Callback<const RemoteValues&> succeeded, Callback<> failed) = 0;
    /// Gives the live map, or null on failure.
    virtual Task<const RemoteValues*> FetchRemoteConfigAsync() = 0;
    /// The older form, which alone raises the two loading events: the failed one also for a fetch that is cancelled.
    virtual void FetchRemoteConfig() = 0;

    virtual Event<>& FirebaseRemoteConfigInitializedSuccessful() = 0;
    virtual Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() = 0;
    virtual Event<>& RemoteConfigLoadingFailed() = 0;
    /// With the keys that the server changed or removed.
    virtual Event<const RemoteValues&, const std::vector<std::string>&>& RemoteConfigUpdated() = 0;
};

class IFirebaseRemoteConfigService : public virtual ICoreService, public IRemoteValuesSource {};

} // namespace Halvern::Firebase
