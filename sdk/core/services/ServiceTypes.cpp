#include "sdk/core/services/ServiceTypes.h"

#include "sdk/core/activity/ActivityService.h"
#include "sdk/core/assets/AssetsService.h"
#include "sdk/core/config/CoreConfigNodes.h"
#include "sdk/core/contracts/IAdvertsService.h"
#include "sdk/core/contracts/IAudioService.h"
#include "sdk/core/contracts/IDataService.h"
#include "sdk/core/contracts/IDateTimeProviderService.h"
#include "sdk/core/contracts/ILocalizationService.h"
#include "sdk/core/contracts/IPluginsService.h"
#include "sdk/core/contracts/IStateService.h"
#include "sdk/core/contracts/IStoreService.h"
#include "sdk/core/contracts/IUIService.h"
#include "sdk/core/frame/FrameHostService.h"
#include "sdk/core/input/InputService.h"
#include "sdk/core/logging/LoggerConfiguratorService.h"
#include "sdk/core/services/ServiceAttributes.h"

namespace Halvern {
namespace {

using After = InitializeAfterServicesAttribute;
using Former = FormerlyKnownAsAttribute;
using Logging::ILoggerConfiguratorService;

constexpr ServiceInitializationConfigurationAttribute FailsCore{true};

ServiceTypeKeyAttribute Key(std::string_view key, std::string defaultType = {}) {
    return {fmt::format("{}/{}", ServicesFacadeConfigNode::CoreServicesConfigPath, key), std::move(defaultType)};
}

void RegisterBases(const ModuleTypes& types) {
    types.Interface<ICoreService>("Halvern.ICoreService");
    types.Interface<IAsyncCoreService, ICoreService>("Halvern.IAsyncCoreService");
    types.Class<CoreService, ICoreService>("Halvern.CoreService");
    types.Class<AsyncCoreService, IAsyncCoreService>("Halvern.AsyncCoreService");
}

/// Services that do not depend on each other start in this order.
void RegisterConfigurableInterfaces(const ModuleTypes& types) {
    using Async = IAsyncCoreService;
    types.Interface<IActivityService, Async>("Halvern.IActivityService",
                                             Key("activityModuleType", "Halvern.ActivityService"), FailsCore);
    types.Interface<IDateTimeProviderService, ICoreService>("Halvern.IDateTimeProviderService",
                                                            Key("dateTimeServiceType"));
    types.Interface<Store::IStoreService, Async>("Halvern.Store.IStoreService",
                                                 Key("storeServiceType", "Halvern.Store.StoreService"), FailsCore);
    types.Interface<States::IStateService, Async>("Halvern.States.IStateService",
                                                  Key("stateServiceType", "Halvern.States.StateService"), FailsCore);
    types.Interface<UI::IUIService, Async>("Halvern.UI.IUIService", Key("uiModuleType", "Halvern.UI.UIService"),
                                           FailsCore);
    types.Interface<Engine::IFrameHostService, ICoreService>(
        "Halvern.Engine.IFrameHostService", Key("frameHostServiceType", "Halvern.Engine.FrameHostService"), FailsCore);
    types.Interface<ILoggerConfiguratorService, Async>(
        "Halvern.Logging.ILoggerConfiguratorService",
        Key("loggerConfiguratorServiceType", "Halvern.FilteredLoggerConfigurator.LoggerConfiguratorService"),
        FailsCore);
    types.Interface<Localization::ILocalizationService, Async>(
        "Halvern.Localization.ILocalizationService",
        Key("localizationServiceType", "Halvern.Localization.LocalizationService"), FailsCore);
    types.Interface<Input::IInputService, ICoreService>(
        "Halvern.Input.IInputService", Key("inputServiceType", "Halvern.Input.InputService"), FailsCore);
    types.Interface<Audio::IAudioService, Async>("Halvern.Audio.IAudioService",
                                                 Key("audioServiceType", "Halvern.Audio.AudioService"), FailsCore);
    types.Interface<Assets::IAssetsService, ICoreService>(
        "Halvern.Assets.IAssetsService", Key("assetsServiceType", "Halvern.Assets.AssetsService"), FailsCore);
    types.Interface<Advertisements::IAdvertsService, Async>(
        "Halvern.Advertisements.IAdvertsService", Key("advertsServiceType", "Halvern.Advertisements.AdvertsService"),
        FailsCore);
    types.Interface<Plugins::IPluginsService, ICoreService>(
        "Halvern.Plugins.IPluginsService", Key("pluginsServiceType", "Halvern.TestPlugins.TestPluginsService"));
    types.Interface<Data::IDataService, Async>("Halvern.Data.IDataService",
                                               Key("dataServiceType", "Halvern.Data.DataService"), FailsCore);
}

void RegisterObsoleteNames(const ModuleTypes& types) {
    const ObsoleteAttribute obsolete{"Modules are now called services."};
    types.Interface<ICoreModule, ICoreService>("Halvern.ICoreModule", obsolete);
    types.Interface<IAsyncCoreModule, IAsyncCoreService>("Halvern.IAsyncCoreModule", obsolete);
    types.Class<CoreModule, CoreService>("Halvern.CoreModule", obsolete);
    types.Class<AsyncCoreModule, AsyncCoreService>("Halvern.AsyncCoreModule", obsolete);
    types.Interface<IActivityModule, IActivityService>("Halvern.IActivityModule", obsolete);
    types.Interface<Store::IStoreModule, Store::IStoreService>("Halvern.Store.IStoreModule", obsolete);
    types.Interface<States::IStateModule, States::IStateService>("Halvern.States.IStateModule", obsolete);
    types.Interface<UI::IUIModule, UI::IUIService>("Halvern.UI.IUIModule", obsolete);
    types.Interface<Engine::IFrameHostModule, Engine::IFrameHostService>("Halvern.Engine.IFrameHostModule", obsolete);
    types.Interface<Logging::ILoggerConfiguratorModule, ILoggerConfiguratorService>(
        "Halvern.Logging.ILoggerConfiguratorModule", obsolete);
    types.Interface<Localization::ILocaleService, Localization::ILocalizationService>(
        "Halvern.Localization.ILocaleService",
        ObsoleteAttribute{
            "ILocaleService is obsolete and will be removed in the future. Use ILocalizationService instead."});
    types.Interface<Localization::ILocaleModule, Localization::ILocalizationService>(
        "Halvern.Localization.ILocaleModule",
        ObsoleteAttribute{"ILocaleModule is obsolete. Use ILocalizationService instead."});
    types.Interface<Input::IInputModule, Input::IInputService>(
        "Halvern.Input.IInputModule", ObsoleteAttribute{"IInputModule is obsolete. Use IInputService instead."});
    types.Interface<Audio::IAudioModule, Audio::IAudioService>("Halvern.Audio.IAudioModule", obsolete);
    types.Interface<Advertisements::IAdvertsModule, Advertisements::IAdvertsService>(
        "Halvern.Advertisements.IAdvertsModule", obsolete);
    types.Interface<Plugins::IPluginsModule, Plugins::IPluginsService>("Halvern.Plugins.IPluginsModule", obsolete);
    types.Interface<Assets::AssetsModule, ICoreService>("Halvern.Assets.AssetsModule", obsolete);
}

void RegisterImplementations(const ModuleTypes& types) {
    const RequiredServicesAttribute requiresNone;
    ModuleTypes("LoggerConfigurator")
        .Class<FilteredLoggerConfigurator::LoggerConfiguratorService, AsyncCoreService, ILoggerConfiguratorService>(
            "Halvern.FilteredLoggerConfigurator.LoggerConfiguratorService", requiresNone,
            Former{"FilteredLoggerConfigurator.LoggerConfiguratorService"},
            Former{"FilteredLoggerConfigurator.LoggerConfiguratorModule"});
    types.Class<Engine::FrameHostService, CoreService, Engine::IFrameHostService>(
        "Halvern.Engine.FrameHostService", requiresNone, After::Of<ILoggerConfiguratorService>(),
        Former{"Halvern.Engine.FrameHostModule"});
    types.Class<ActivityConfig>("Halvern.ActivityConfig");
    types.Class<ActivityService, AsyncCoreService, IActivityService>(
        "Halvern.ActivityService", requiresNone,
        After::Of<ILoggerConfiguratorService, States::IStateService, UI::IUIService>());
    types.Class<Assets::AssetsConfigNode>("Halvern.Assets.Config.AssetsConfigNode");
    types.Class<Assets::AssetsConfig, Assets::AssetsConfigNode>("Halvern.Assets.Config.AssetsConfig",
                                                                ObsoleteAttribute{"Use AssetsConfigNode instead."});
    types.Class<Assets::AssetsService, CoreService, Assets::IAssetsService>(
        "Halvern.Assets.AssetsService", RequiredServicesAttribute::Of<Engine::IFrameHostService>());
    types.Class<Input::InputConfig>("Halvern.Input.InputConfig");
    types.Class<Input::InputService, CoreService, Input::IInputService>("Halvern.Input.InputService", requiresNone,
                                                                        After::Of<ILoggerConfiguratorService>());
}

} // namespace

void RegisterServiceTypes() {
    const ModuleTypes types("Core");
    RegisterBases(types);
    RegisterConfigurableInterfaces(types);
    RegisterObsoleteNames(types);
    RegisterImplementations(types);
}

} // namespace Halvern
