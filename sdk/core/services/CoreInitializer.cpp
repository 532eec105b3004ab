#include "sdk/core/services/CoreInitializer.h"

#include "platform/Device.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/services/ServiceOrder.h"
#include "sdk/core/types/ReflectionUtility.h"

#include <ranges>

namespace Halvern::Initialization {

void CoreInitializer::InitializeLocalConfig() {
    if (config)
        return;
    config = ConfigTools::LoadConfig();
    facadeNode = config->GetConfigNode<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::ConfigKey);
}

bool CoreInitializer::Initialize(Callback<bool> finished) {
    if (isInitialized || isInitializing) {
        Log::Warning(isInitialized ? "Core is already initialized. Cannot initialize it again until it's deinitialized."
                                   : "Core is in process of initialization. Cannot Initialize it again until current "
                                     "initialization process fails or until it's deinitialized.");
        return false;
    }
    InitializeLocalConfig();
    isInitializing = true;
    initializationCallback = std::move(finished);
    try {
        if (StartRemoteConfigHandler())
            return false;
    } catch (...) {
        isInitializing = false;
        throw;
    }
    InitializeServices();
    return true;
}

bool CoreInitializer::StartRemoteConfigHandler() {
    remoteConfigHandler =
        ReflectionUtility::CreateInstance<IRemoteConfigHandler>(facadeNode->remoteConfigHandlerTypeName);
    if (!remoteConfigHandler)
        return false;

    const bool inEditor = platform::Device::Current().runKind == platform::RunKind::Editor;
    if (inEditor && !facadeNode->loadRemoteConfigOnInitializationInEditor) {
        if (facadeNode->waitForRemoteConfig) {
            Log::WarningFormat("Loading remote config on initialization is disabled, so option '{0}'will not work",
                               "waitForRemoteConfig");
        }
        return false;
    }
    const bool waits = remoteConfigHandler->IsAwaitable() && facadeNode->waitForRemoteConfig;
    remoteConfigHandler->Initialize(waits ? Callback<>(this, &CoreInitializer::InitializeServices) : nullptr);
    return waits;
}

void CoreInitializer::InitializeServices() {
    Exceptions::Initialize(config->GetPropertyTree(DiagnosticsConfig::ConfigKey).get());
    ClearServices();
    std::optional<std::vector<InitializerPtr>> sorted;
    try {
        sorted = DiscoverServicesInOrder(*config);
        services = sorted.value_or(services);
        for (const InitializerPtr& service : services)
            service->CreateServiceInstance();
    } catch (...) {
        isInitializing = false;
        throw;
    }
    if (sorted)
        InitializeInTurn();
    else
        OnInitializationFinished(false);
}

Task<> CoreInitializer::InitializeInTurn() {
    bool success = true;
    try {
        for (std::size_t i = 0; success && i < services.size(); ++i) {
            const InitializerPtr service = services[i];
            const bool started = co_await service->InitializeService();
            Log::InfoFormat("Initialize service of type '{0}'", service->ServiceType().name);
            success = started || MayFail(*service);
            if (!success) {
                Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'",
                                 service->ServiceType().name);
            }
        }
    } catch (...) {
        Log::ErrorFormat("Exception while initializing services:\n{0}", std::current_exception());
        success = false;
    }
    OnInitializationFinished(success);
}

bool CoreInitializer::MayFail(const CoreServiceInitializer& service) const {
    return !service.FailCoreInitializationOnServiceInitializationFail() ||
           std::ranges::count(facadeNode->ignoredInitializationFailureTypes, service.ServiceType().name) > 0;
}

void CoreInitializer::OnInitializationFinished(bool success) {
    Log::InfoFormat("'{0}' initialization finished with {1}.", "Core", success ? "success" : "failure");
    isInitializing = false;
    isInitialized = success;
    std::exchange(initializationCallback, nullptr)(success);
}

Task<> CoreInitializer::Deinitialize(bool clearServiceInstances) {
    if (!isInitialized || isDeinitializing) {
        Log::Warning(isInitialized ? "Core is being deinitialized. Cannot start another deinitialization process until "
                                     "current one is finished."
                                   : "Cannot start deinitialization process until Core is initialized.");
        co_return;
    }
    isDeinitializing = true;
    Log::InfoFormat("Deinitializing Core class of type '{0}'", "Halvern.Core");

    for (const InitializerPtr& service : std::views::reverse(services)) {
        Log::InfoFormat("Deinitialize service of type '{0}'", service->ServiceType().name);
        try {
            co_await service->DeinitializeService();
        } catch (...) {
            base::LogException(std::current_exception());
        }
    }
    if (remoteConfigHandler) {
        const base::CompletionSource<> report;
        remoteConfigHandler->Deinitialize([report] { report.SetResult(); });
        co_await report.GetTask();
        // It may have reported from inside one of its own functions.
        base::PostToMainThread([released = std::move(remoteConfigHandler)] {});
    }

    if (clearServiceInstances)
        ClearServices();
    keptServices = std::exchange(services, {});
    facadeNode = nullptr;
    std::exchange(config, nullptr)->ClearWeakReferences();
    isInitialized = isDeinitializing = false;
}

void CoreInitializer::ClearServices() {
    for (const InitializerPtr& service : std::exchange(services, {}))
        service->ClearServiceInstance();
}

} // namespace Halvern::Initialization
