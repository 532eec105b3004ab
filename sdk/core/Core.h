#pragma once

#include "sdk/core/config/Config.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern {

// clang-format off
class IActivityService;
namespace Advertisements { class IAdvertsService; }
namespace Assets { class IAssetsService; }
namespace Audio { class IAudioService; }
namespace Data { class IDataService; }
namespace Engine { class IFrameHostService; }
namespace Initialization { class IRemoteConfigHandler; }
namespace Input { class IInputService; }
namespace Localization { class ILocalizationService; }
namespace Logging { class ILoggerConfiguratorService; }
namespace Plugins { class IPluginsService; }
namespace States { class IStateService; }
namespace Store { class IStoreService; }
namespace UI { class IUIService; }
// clang-format on

/// The way to every SDK service. The first use of anything here loads the configuration and, unless that says
/// otherwise, starts the SDK; services that report at once have started when that call returns. Main thread only.
class Core {
public:
    /// The first service that is a T, or none. It may not have started yet.
    template <class T>
    static Ref<T> GetService() {
        return Ref<T>::From(FindService([](base::Tracked& service) { return dynamic_cast<T*>(&service) != nullptr; }));
    }
    template <class T>
    static Ref<T> GetModule() {
        return GetService<T>();
    }

    /// Null after a teardown, until the next Initialize.
    static std::shared_ptr<Halvern::Config::Config> Config();
    /// The name of a scene for the SDK's own objects, which is created on demand and emptied by Deinitialize.
    static std::string_view Scene();

    static bool IsInitialized();
    static bool IsInitializing();
    static bool IsDeinitializing();
    static void SetDeinitializing(bool value);
    static bool IsShuttingDown();

    /// Ignored, without calling back, while the SDK is started or starting.
    static void Initialize(Callback<bool> finished = {});
    /// Stops the services in reverse order and drops them. Handles to them then read as none.
    static void Deinitialize(Callback<> finished = {});
    /// The same, but leaves the state service's states and the SDK's scene alone.
    static void ShutDown(bool clearServiceInstances, Callback<> finished = {});

    static Event<>& WillInitialize();
    static Event<>& InitializationSucceeded();
    static Event<>& InitializationFailed();
    static Event<>& WillDeinitialize();
    static Event<>& Deinitialized();

    /// Hands the back button to the focused window or the state service.
    static void RequestBack();

    // The configurable services; none where the build has no implementation.

    static Ref<IActivityService> Activity();
    static Ref<Advertisements::IAdvertsService> Adverts();
    static Ref<Halvern::Assets::IAssetsService> Assets();
    static Ref<Halvern::Audio::IAudioService> Audio();
    static Ref<Halvern::Data::IDataService> Data();
    static Ref<Engine::IFrameHostService> FrameHost();
    static Ref<Halvern::Input::IInputService> Input();
    static Ref<Halvern::Localization::ILocalizationService> Localization();
    static Ref<Halvern::Localization::ILocalizationService> Locale() { return Localization(); }
    static Ref<Logging::ILoggerConfiguratorService> LoggerConfigurator();
    static Ref<Halvern::Plugins::IPluginsService> Plugins();
    static Ref<Halvern::States::IStateService> States();
    static Ref<Halvern::Store::IStoreService> Store();
    static Ref<Halvern::UI::IUIService> UI();
    static std::shared_ptr<Initialization::IRemoteConfigHandler> RemoteConfigHandler();

private:
    static base::Tracked* FindService(bool (*matches)(base::Tracked&));
};

} // namespace Halvern
