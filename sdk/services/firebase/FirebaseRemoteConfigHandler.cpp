#include "sdk/services/firebase/FirebaseRemoteConfigHandler.h"

#include "sdk/core/Core.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/config/CoreConfigNodes.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/firebase/FirebaseService.h"

namespace Halvern::Firebase {

using Handler = FirebaseRemoteConfigHandler;

void FirebaseRemoteConfigHandler::Initialize(Callback<> configDownloaded) {
    patchingCompleted = std::move(configDownloaded);
    coreDiffKey = FirebaseRemoteConfigConfigNode::Current()->coreDiffKey;
    const bool waits = Core::Config()
                           ->GetConfigNode<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::ConfigKey)
                           ->waitForRemoteConfig;

    if (coreDiffKey.empty()) {
        const char* problem =
            "Core remote config key is empty in Firebase Remote Config Config Node. Cannot download remote diff.";
        if (waits)
            throw base::Error(problem);
        Log::Warning(problem);
        patchingCompleted();
    } else if (waits) {
        Log::Info("Waiting for config.");
        IFirebase::Shared().Initialize();
        remoteConfig.FirebaseRemoteConfigInitializedSuccessful() += {this, &Handler::GetRemoteConfig};
        remoteConfig.Initialize();
        if (remoteConfig.IsRemoteConfigInitialized())
            GetRemoteConfig();
    } else if (Core::IsInitialized()) {
        GetRemoteConfig();
    } else {
        Core::InitializationSucceeded() += {this, &Handler::GetRemoteConfig};
    }
}

void FirebaseRemoteConfigHandler::Deinitialize(Callback<> finished) {
    StopWaiting();
    finished();
}

void FirebaseRemoteConfigHandler::StopWaiting() {
    Core::InitializationSucceeded() -= {this, &Handler::GetRemoteConfig};
    remoteConfig.FirebaseRemoteConfigInitializedSuccessful() -= {this, &Handler::GetRemoteConfig};
}

void FirebaseRemoteConfigHandler::GetRemoteConfig() {
    StopWaiting();
    Log::Info("Fetching remote config.");
    remoteConfig.FetchRemoteConfig({this, &Handler::OnRemoteConfigLoadingSucceeded},
                                   {this, &Handler::OnRemoteConfigLoadingFailed});
}

void FirebaseRemoteConfigHandler::OnRemoteConfigLoadingSucceeded(const RemoteValues& values) {
    if (const std::string* diff = values.Find(coreDiffKey)) {
        // Whatever the patch does, the services that wait for it must start.
        base::CallAndLog([&] { ApplyPatchFromRemoteConfig(*diff); });
        Log::Info("Core Config patched with remote diff from Firebase Remote Config.");
    } else {
        Log::Warning("Cannot apply remote diff from Firebase Remote Config. No Core Config diff with key: " +
                     coreDiffKey);
    }
    patchingCompleted();
}

void FirebaseRemoteConfigHandler::ApplyPatchFromRemoteConfig(const std::string& diff) {
    if (!diff.empty())
        ConfigTools::ApplyPatch(diff, true);
}

void FirebaseRemoteConfigHandler::OnRemoteConfigLoadingFailed() {
    Log::Error("Downloading Firebase Remote Config failed.");
    patchingCompleted();
}

} // namespace Halvern::Firebase
