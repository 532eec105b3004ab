/*
 * Keeps the process-wide state of the SDK and answers the static calls of Core from it. The
 * accessors go through Touch, which loads the local config on first use and may start the services
 * as well. Initialize reports through OnInitializationFinished, while Deinitialize and ShutDown
 * share TearDown. Services are found by searching the initializer's list, so a lookup can give
 * null before a service has its instance.
 */
#include "sdk/core/Core.h"

#include "base/ProcessState.h"
#include "engine/scene/Scene.h"
#include "sdk/core/activity/IActivityService.h"
#include "sdk/core/assets/IAssetsService.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/contracts/IAdvertsService.h"
#include "sdk/core/contracts/IAudioService.h"
#include "sdk/core/contracts/IDataService.h"
#include "sdk/core/contracts/ILocalizationService.h"
#include "sdk/core/contracts/IPluginsService.h"
#include "sdk/core/contracts/IStateService.h"
#include "sdk/core/contracts/IStoreService.h"
#include "sdk/core/contracts/IUIService.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/input/InputService.h"
#include "sdk/core/logging/LoggerConfiguratorService.h"
#include "sdk/core/services/CoreInitializer.h"

namespace Halvern {
namespace {

struct State {
    Initialization::CoreInitializer initializer;
    Event<> willInitialize, initializationSucceeded, initializationFailed, willDeinitialize, deinitialized;
    bool touched = false;
    bool isDeinitializing = false;
    bool isShuttingDown = false;
};
base::ProcessState<State> state;

/// Services use Core while it starts them, so the flag is set first.
State& Touch() {
    if (!std::exchange(state->touched, true)) {
        state->initializer.InitializeLocalConfig();
        // With this setting on, a mere query such as Core::Config() starts the services if it is
        // the first use of Core.
        if (state->initializer.FacadeNode()->initializeCoreAutomatically)
            Core::Initialize();
    }
    return *state;
}

void OnInitializationFinished(bool success) {
    if (!success)
        return state->initializationFailed();
    // The states start before the success event, so its handlers find them already started. A
    // failure raises only the failure event and starts no states.
    if (const auto states = Core::States())
        states->StartUp();
    state->initializationSucceeded();
}

Task<> ShutDownStatesAndScene() {
    if (const auto states = Core::States()) {
        // Turns the state service's callback into something to wait for. The scene's objects are
        // destroyed only after the report, so states can still use them while closing; without a
        // report the teardown does not go on.
        const base::CompletionSource<> report;
        states->ShutDown([report] { report.SetResult(); });
        co_await report.GetTask();
    }
    for (const auto& object : engine::Scene::TopObjects(Core::Scene()))
        object->Destroy();
}

// Deinitialize and ShutDown differ in isShutDown: when true, the states and the scene are left
// alone and only the initializer is taken down.
Task<> TearDown(bool clearServiceInstances, bool isShutDown, Callback<> finished) {
    Touch().isShuttingDown = isShutDown;
    // Raised before isDeinitializing is set, so handlers still read IsDeinitializing() as false,
    // while IsShuttingDown() already has its value.
    state->willDeinitialize();
    state->isDeinitializing = true;
    if (!isShutDown)
        co_await ShutDownStatesAndScene();
    co_await state->initializer.Deinitialize(clearServiceInstances);
    // Both flags are cleared before the event and the callback, so code run from either sees the
    // teardown as over.
    state->isDeinitializing = state->isShuttingDown = false;
    state->deinitialized();
    finished();
}

} // namespace

base::Tracked* Core::FindService(bool (*matches)(base::Tracked&)) {
    // The first match in list order wins, and entries without an instance are passed over. The
    // pointer stays owned elsewhere.
    for (const auto& service : Touch().initializer.Services()) {
        if (ServiceObject* instance = service->ServiceInstance(); instance && matches(*instance))
            return instance;
    }
    return nullptr;
}

std::string_view Core::Scene() {
    constexpr std::string_view Name = "Core";
    Touch();
    engine::Scene::Create(Name);
    // The view refers to a string literal, so it stays valid after the return.
    return Name;
}

void Core::Initialize(Callback<bool> finished) {
    // A call during or after initialization does nothing, and its callback is not called.
    // IsInitialized also runs Touch, so the local config is loaded before the lines below.
    if (IsInitialized() || IsInitializing())
        return;
    state->willInitialize();
    const bool started = state->initializer.Initialize([finished](bool success) {
        // Comes before the caller's callback, which therefore runs after the states have started
        // and the event was raised.
        OnInitializationFinished(success);
        finished(success);
    });
    // The config file is checked only when the start was accepted and the plugins service has an
    // instance.
    if (const auto plugins = Plugins(); started && plugins && !ConfigTools::IsConfigFileUnchanged())
        plugins->Tracking().LogEvent("core_config_hash_mismatch");
}

void Core::Deinitialize(Callback<> finished) {
    // The task is not kept, so the end is known only through the callback or the Deinitialized
    // event.
    TearDown(true, false, std::move(finished));
}

void Core::ShutDown(bool clearServiceInstances, Callback<> finished) {
    TearDown(clearServiceInstances, true, std::move(finished));
}

// One receiver gets the request: the focused window if it handles back requests, else the state
// service, else the window is hidden. With a state service present, a window without a handler is
// not hidden here.
void Core::RequestBack() {
    const Ref<Halvern::UI::IWindow> window = UI() ? UI()->GetCurrentFocusedWindow() : nullptr;
    if (const auto handler = window.As<Halvern::UI::IBackRequestHandler>())
        handler->ProcessBackRequest();
    else if (States())
        States()->ProcessBackRequest();
    else if (UI())
        UI()->HideCurrentFocusedWindow();
}

// clang-format off
std::shared_ptr<Config::Config> Core::Config() { return Touch().initializer.Config(); }
std::shared_ptr<Initialization::IRemoteConfigHandler> Core::RemoteConfigHandler() {
    return Touch().initializer.RemoteConfigHandler();
}

bool Core::IsInitialized() { return Touch().initializer.IsInitialized(); }
bool Core::IsInitializing() { return Touch().initializer.IsInitializing(); }
bool Core::IsDeinitializing() { return Touch().isDeinitializing; }
// Writes the same flag as TearDown, which sets it to true and clears it again at its end.
void Core::SetDeinitializing(bool value) { Touch().isDeinitializing = value; }
bool Core::IsShuttingDown() { return Touch().isShuttingDown; }

Event<>& Core::WillInitialize() { return Touch().willInitialize; }
Event<>& Core::InitializationSucceeded() { return Touch().initializationSucceeded; }
Event<>& Core::InitializationFailed() { return Touch().initializationFailed; }
Event<>& Core::WillDeinitialize() { return Touch().willDeinitialize; }
Event<>& Core::Deinitialized() { return Touch().deinitialized; }

// These accessors look the service up at each call and may give null, so test the result before
// use, as RequestBack does.
Ref<IActivityService> Core::Activity() { return GetService<IActivityService>(); }
Ref<Advertisements::IAdvertsService> Core::Adverts() { return GetService<Advertisements::IAdvertsService>(); }
Ref<Assets::IAssetsService> Core::Assets() { return GetService<Assets::IAssetsService>(); }
Ref<Audio::IAudioService> Core::Audio() { return GetService<Audio::IAudioService>(); }
Ref<Data::IDataService> Core::Data() { return GetService<Data::IDataService>(); }
Ref<Engine::IFrameHostService> Core::FrameHost() { return GetService<Engine::IFrameHostService>(); }
Ref<Input::IInputService> Core::Input() { return GetService<Input::IInputService>(); }
Ref<Localization::ILocalizationService> Core::Localization() { return GetService<Localization::ILocalizationService>(); }
Ref<Logging::ILoggerConfiguratorService> Core::LoggerConfigurator() {
    return GetService<Logging::ILoggerConfiguratorService>();
}
Ref<Plugins::IPluginsService> Core::Plugins() { return GetService<Plugins::IPluginsService>(); }
Ref<States::IStateService> Core::States() { return GetService<States::IStateService>(); }
Ref<Store::IStoreService> Core::Store() { return GetService<Store::IStoreService>(); }
Ref<UI::IUIService> Core::UI() { return GetService<UI::IUIService>(); }
// clang-format on

} // namespace Halvern
