#include "sdk/services/firebase/AndroidFirebaseRemoteConfig.h"

#include "platform/bridge/Bridge.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/firebase/FirebaseService.h"

namespace Halvern::Firebase {
namespace {

using namespace platform;
using Self = AndroidFirebaseRemoteConfig;

constexpr char ClassName[] = "AndroidFirebaseRemoteConfig";

void LogStep(std::string_view step, Severity severity = Severity::Info) {
    Log::Write(severity, [&] { return fmt::format("{} {}.", ClassName, step); });
}

std::vector<JavaValue> ItemsOf(const JavaValue& list) {
    std::vector<JavaValue> items;
    for (int i = 0; !list.IsNull() && i < list.AsObject()->Call("size").AsInt(); ++i)
        items.push_back(list.AsObject()->Call("get", i));
    return items;
}

/// Gives the keys that it stored.
std::vector<std::string> StoreChangedEntries(const JavaObject& data, RemoteValues& values) {
    std::vector<std::string> keys;
    for (const JavaValue& entry : ItemsOf(data.Call("getChangedEntries")))
        values[keys.emplace_back(entry.AsObject()->Get("key").AsText())] = entry.AsObject()->Get("value").AsText();
    return keys;
}

const JavaObject& DataOf(const JavaArguments& answer) {
    if (answer.empty() || answer[0].IsNull())
        throw JavaError("The answer carries no data.");
    return *answer[0].AsObject();
}

} // namespace

void AndroidFirebaseRemoteConfig::Initialize() {
    if (remoteConfigJava)
        return;
    if (Core::IsInitialized())
        FollowQuit();
    else
        Core::InitializationSucceeded() += {this, &Self::FollowQuit};
    delayFetchUntilConsent = FirebaseRemoteConfigConfigNode::Current()->delayFetchUntilConsent;
    IFirebase::Shared().HasConsentChanged() += {this, &Self::OnConsentChanged};

    remoteConfigJava = Bridge::Class(FirebaseRemoteConfigJavaClass)->Call("getInstance").AsObject();
    remoteConfigJava->Call("setListener", MakeListener());
    remoteConfigJava->Call("initialize", MinimumFetchInterval);
    StartFetchIfAllowed();
}

// The answers go through the engine's queue, which runs before there is a frame host too.
JavaObjectPtr AndroidFirebaseRemoteConfig::MakeListener() {
    const auto posting = [this](void (Self::*method)(const JavaArguments&)) {
        return [handler = Callback<const JavaArguments&>(this, method)](const JavaArguments& answer) {
            base::PostToMainThread([=] { handler(answer); });
        };
    };
    const JavaObjectPtr listener = JavaObject::Make();
    listener->Define("InitializeSucceeded", posting(&Self::OnInitializeSucceeded))
        .Define("FetchSucceeded", posting(&Self::OnFetchSucceeded))
        .Define("FetchFailed", posting(&Self::OnFetchFailed))
        .Define("UpdateValues", posting(&Self::OnValuesUpdated));
    return listener;
}

void AndroidFirebaseRemoteConfig::FollowQuit() {
    Core::InitializationSucceeded() -= {this, &Self::FollowQuit};
    Core::FrameHost()->ApplicationQuit += {this, &Self::CancelFetch};
}

void AndroidFirebaseRemoteConfig::Deinitialize() {
    CancelFetch();
    Core::InitializationSucceeded() -= {this, &Self::FollowQuit};
    if (const auto host = Core::IsInitialized() ? Core::FrameHost() : nullptr)
        host->ApplicationQuit -= {this, &Self::CancelFetch};
    IFirebase::Shared().HasConsentChanged() -= {this, &Self::OnConsentChanged};
    isRemoteConfigInitialized = false;
    remoteConfigJava = nullptr;
}

void AndroidFirebaseRemoteConfig::FetchRemoteConfig() {
    LogStep("FetchRemoteConfig");
    const Task<const RemoteValues*> fetch = FetchRemoteConfigAsync();
    fetch.WhenDone([this, fetch] {
        if (const RemoteValues* fetched = fetch.Succeeded() ? fetch.Result() : nullptr) {
            LogStep("OnFirebaseRemoteConfigFetchSuccessful");
            loadingSucceeded(*fetched);
        } else {
            LogStep("OnFirebaseRemoteConfigFetchFailed");
            loadingFailed();
        }
    });
}

void AndroidFirebaseRemoteConfig::FetchRemoteConfig(Callback<const RemoteValues&> succeeded, Callback<> failed) {
    LogStep("FetchRemoteConfig");
    FetchRemoteConfigAsync();
    operation->succeeded += succeeded;
    operation->failed += failed;
}

Task<const RemoteValues*> AndroidFirebaseRemoteConfig::FetchRemoteConfigAsync() {
    if (!operation) {
        Log::InfoFormat("{0} Called {1}.", ClassName, "FetchRemoteConfigAsync");
        operation = std::make_unique<FetchOperation>();
        Log::InfoFormat("Created new {0}", "FirebaseAsyncFetchOperation");
        if (delayFetchUntilConsent && !IFirebase::Shared().HasConsent())
            Log::WarningFormat("{0} Waiting for consent. Fetch will be started when consent is granted.", ClassName);
        StartFetchIfAllowed();
    }
    return operation->result.GetTask();
}

void AndroidFirebaseRemoteConfig::StartFetchIfAllowed() {
    if (!operation || operation->isRunning || !remoteConfigJava ||
        (delayFetchUntilConsent && !IFirebase::Shared().HasConsent()))
        return;
    operation->isRunning = true;
    Log::Info("Fetching status change: 'Running'.");
    try {
        remoteConfigJava->Call("fetch");
    } catch (const JavaError& error) {
        Log::Error(error.what());
        base::PostToMainThread(Callback<>(this, [this] { FinishFetch(false); }));
    }
}

void AndroidFirebaseRemoteConfig::FinishFetch(bool success) {
    if (!operation || !operation->isRunning)
        return;
    const std::unique_ptr<FetchOperation> finished = std::move(operation);
    LogStep(success ? "SignalSuccess" : "SignalFail");
    Log::InfoFormat("Fetching status change: '{0}'.", success ? "Success" : "Fail");
    finished->result.SetResult(success ? &values : nullptr);
    success ? finished->succeeded(values) : finished->failed();
}

void AndroidFirebaseRemoteConfig::CancelFetch() {
    if (const std::unique_ptr<FetchOperation> cancelled = std::move(operation)) {
        LogStep("SignalCanceled");
        Log::Info("Fetching status change: 'Canceled'.");
        cancelled->result.SetResult(nullptr);
    }
}

void AndroidFirebaseRemoteConfig::OnInitializeSucceeded(const JavaArguments&) {
    if (!remoteConfigJava)
        return;
    LogStep("OnInitializeSucceeded");
    isRemoteConfigInitialized = true;
    initialized();
}

void AndroidFirebaseRemoteConfig::OnFetchSucceeded(const JavaArguments& answer) {
    LogStep("OnFetchSucceeded");
    LogStep("ParseDataFromResult");
    try {
        if (DataOf(answer).Get("fetched").AsBool() || values.IsEmpty()) {
            RemoteValues fetched;
            StoreChangedEntries(DataOf(answer), fetched);
            values = std::move(fetched);
        }
    } catch (const JavaError& error) {
        Log::WarningFormat("Firebase Remote Config failed to fetch. Error: {0}", error.what());
        return FinishFetch(false);
    }
    FinishFetch(!values.IsEmpty());
}

void AndroidFirebaseRemoteConfig::OnFetchFailed(const JavaArguments&) {
    LogStep("OnFetchFailed", Severity::Error);
    FinishFetch(false);
}

void AndroidFirebaseRemoteConfig::OnValuesUpdated(const JavaArguments& answer) {
    std::vector<std::string> keys;
    try {
        keys = StoreChangedEntries(DataOf(answer), values);
        for (const JavaValue& removed : ItemsOf(DataOf(answer).Call("getRemovedEntries"))) {
            values.Remove(removed.AsText());
            if (std::ranges::count(keys, removed.AsText()) == 0)
                keys.push_back(removed.AsText());
        }
    } catch (const JavaError& error) {
        Log::WarningFormat("Firebase Remote Config failed to update. Error: {0}", error.what());
    }
    LogStep("OnFirebaseRemoteConfigUpdate");
    updated(values, keys);
}

} // namespace Halvern::Firebase
