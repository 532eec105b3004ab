/*
 * Enters the module's types in the run-time registry, where the service later looks up result
 * interfaces, controllers and selectors. A format is a result interface with its mediation
 * provider; a unit is a controller with the selectors instantiated for that result.
 * RegisterAdTypes covers the configuration, the mediated formats, the service and the tester
 * panels, and RegisterCrossPromoProviderTypes adds the cross-promotion providers and the
 * more-games unit. Selector names are also kept as text in the configuration, so the names given
 * here must agree with the ones stored there.
 */
#include "sdk/ads/AdTypes.h"

#include "sdk/ads/OptionalServices.h"
#include "sdk/ads/controllers/BannerController.h"
#include "sdk/ads/controllers/FullscreenControllers.h"
#include "sdk/ads/crosspromo/CrossPromoProviders.h"
#include "sdk/ads/crosspromo/MoreGamesController.h"
#include "sdk/ads/mediation/MediationBannerProvider.h"
#include "sdk/ads/mediation/MediationFullscreenProviders.h"
#include "sdk/ads/selectors/FirstReadySelector.h"
#include "sdk/ads/selectors/OrbkitSelector.h"
#include "sdk/ads/testergui/AdUnitTesterAttribute.h"
#include "sdk/ads/testergui/AdvertisementsFoldout.h"
#include "sdk/ads/testergui/CrossPromoTesterGUIFoldout.h"
#include "sdk/ads/testergui/MediationTesterFoldout.h"
#include "sdk/ads/testergui/UserJourneyFoldout.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/consent/IConsentService.h"

namespace Halvern::Advertisements {
namespace {

using namespace Mediation;
using namespace Selectors;

// Prefixes the dotted registry name, which is independent of the C++ namespace:
// "Selectors.OrbkitSelector`1" becomes "Halvern.Advertisements.Selectors.OrbkitSelector`1", the
// text that DefaultSelector holds.
std::string Named(std::string_view name) {
    return fmt::format("Halvern.Advertisements.{}", name);
}

// Derives both registry names from the unit name: "Rewarded" gives
// "Halvern.Advertisements.IRewardedAdResult" and
// "Halvern.Advertisements.Mediation.MediationRewardedProvider". The unit name also becomes the
// adUnitName of the default configuration row.
template <class Result, class Provider>
void RegisterFormat(const ModuleTypes& types, const std::string& unit) {
    types.Interface<Result, IAdResult>(Named("I" + unit + "AdResult"), AdUnitNameAttribute{unit},
                                       AdUnitTesterAttribute::For<Result>());
    types.Class<Provider, IAdUnitProvider<Result>>(Named("Mediation.Mediation" + unit + "Provider"));
}

/// A format becomes a unit of the service by having a controller.
template <class Result, class Controller>
void RegisterUnit(const ModuleTypes& types, const std::string& controllerName) {
    // C++ cannot instantiate a template at run time, so each combination of template and result
    // that may be asked for has to be compiled and registered here. AdvertisementsService builds
    // on this one to find the controller classes of a result.
    types.Generic<AdUnitController, Result>();
    types.Class<Controller, AdUnitController<Result>>(controllerName);
    // The selectors a configuration row can name for this unit. For a combination that is not
    // registered, GetSelector ends up with its first-ready fallback. A new selector template needs
    // a line here and a Definition in RegisterAdTypes.
    types.Generic<FirstReadySelector, Result>();
    types.Generic<CrossPromoFirstSelector, Result>();
    types.Generic<CrossPromoLastSelector, Result>();
    types.Generic<OrbkitSelector, Result>();
}

void RegisterPanels(const ModuleTypes& types) {
    using TesterGUI::ITesterGUIFoldout;
    types.Class<AdvertisementsFoldout, ITesterGUIFoldout>(Named("TesterGUI.AdvertisementsFoldout"));
    types.Class<MediationTesterFoldout, ITesterGUIFoldout>(Named("Mediation.TesterGUI.MediationTesterFoldout"));
    // This panel's name lies outside the prefix that Named adds, so it is spelled in full.
    types.Class<CrossPromo::CrossPromoTesterGUIFoldout, ITesterGUIFoldout>(
        "Halvern.CrossPromo.TesterGUI.CrossPromoTesterGUIFoldout");
    types.Class<UserJourneyFoldout, ITesterGUIFoldout>(Named("TesterGUI.UserJourneyFoldout"));
}

void RegisterConfiguration(const ModuleTypes& types) {
    using enum CrossPromoAdMode;
    types.Class<AdvertisementsConfigNode>(Named("Configuration.AdvertisementsConfigNode"));
    types.Enum<CrossPromoAdMode>(Named("Selectors.CrossPromoAdMode"),
                                 {{"Disabled", Disabled}, {"NoFillOnly", NoFillOnly}, {"Interval", Interval}});
    types.Class<OrbkitSelectorAdUnitConfig>(Named("Selectors.OrbkitSelectorAdUnitConfig"));
    types.Class<OrbkitSelectorConfigNode>(Named("Selectors.OrbkitSelectorConfigNode"));
    types.Class<MediationConfigNode>(Named("Mediation.MediationConfigNode"));
}

} // namespace

void RegisterAdTypes() {
    const ModuleTypes types("Advertisements");
    RegisterConfiguration(types);
    // The open templates, found by name when a configuration row is resolved. The "`1" stands for
    // one template parameter and is part of the name, so a row that leaves it out does not match.
    types.Definition<AdUnitController>(Named("AdUnitController`1"));
    types.Definition<FirstReadySelector>(Named("Selectors.FirstReadySelector`1"));
    types.Definition<CrossPromoFirstSelector>(Named("Selectors.CrossPromoFirstSelector`1"));
    types.Definition<CrossPromoLastSelector>(Named("Selectors.CrossPromoLastSelector`1"));
    types.Definition<OrbkitSelector>(Named("Selectors.OrbkitSelector`1"));

    RegisterFormat<IInterstitialAdResult, MediationInterstitialProvider>(types, "Interstitial");
    RegisterFormat<IRewardedAdResult, MediationRewardedProvider>(types, "Rewarded");
    RegisterFormat<IBannerAdResult, MediationBannerProvider>(types, "Banner");
    // App-open ads are registered as a format, but no RegisterUnit call follows for them here.
    // GetAdResultTypes leaves out a result without a controller class, so this registration alone
    // gives the service no app-open controller.
    RegisterFormat<IAppOpenAdResult, MediationAppOpenProvider>(types, "AppOpen");
    RegisterUnit<IInterstitialAdResult, InterstitialController>(types, Named("InterstitialController"));
    RegisterUnit<IRewardedAdResult, Rewarded::RewardedController>(types, Named("Rewarded.RewardedController"));
    RegisterUnit<IBannerAdResult, Banners::BannerController>(types, Named("Banners.BannerController"));

    types.Interface<IAdvertisementsService, ICoreService>(Named("IAdvertisementsService"));
    // The list of required services is empty. The services named after it concern the order of
    // initialization, and IUserJourneyService, for one, may be absent from the app.
    types.Class<AdvertisementsService, IAdvertisementsService>(
        Named("AdvertisementsService"), RequiredServicesAttribute{},
        InitializeAfterServicesAttribute::Of<Engine::IFrameHostService, Attribution::IAttributionService,
                                             Privacy::IConsentService, IUserJourneyService>());
    RegisterPanels(types);
}

void RegisterCrossPromoProviderTypes() {
    using namespace CrossPromo::AdvertisementsProvider;
    const ModuleTypes types("Advertisements");
    const auto named = [](std::string_view name) {
        return fmt::format("Halvern.CrossPromo.AdvertisementsProvider.{}", name);
    };
    // More-games ads have no mediation provider, so RegisterFormat does not fit and the interface
    // is registered directly. Its unit name, "CrossPromoMoreGames", does not follow from the
    // interface name as the others do.
    types.Interface<IMoreGamesAdResult, IAdResult>(Named("IMoreGamesAdResult"),
                                                   AdUnitNameAttribute{"CrossPromoMoreGames"},
                                                   AdUnitTesterAttribute::For<IMoreGamesAdResult>());
    // Both interfaces matter: IAdUnitProvider<Result> makes the unit's controller create the
    // class, and ICrossPromoProvider sets it apart from mediation. The same holds for the three
    // classes below.
    types.Class<CrossPromoInterstitialProvider, IAdUnitProvider<IInterstitialAdResult>, ICrossPromoProvider>(
        named("CrossPromoInterstitialProvider"));
    types.Class<CrossPromoRewardedProvider, IAdUnitProvider<IRewardedAdResult>, ICrossPromoProvider>(
        named("CrossPromoRewardedProvider"));
    types.Class<CrossPromoBannerProvider, IAdUnitProvider<IBannerAdResult>, ICrossPromoProvider>(
        named("CrossPromoBannerProvider"));
    types.Class<CrossPromoMoreGamesProvider, IAdUnitProvider<IMoreGamesAdResult>, ICrossPromoProvider>(
        named("CrossPromoMoreGamesProvider"));
    types.Interface<MoreGames::ICrossPromoMoreGamesController>(named("MoreGames.ICrossPromoMoreGamesController"));
    // The controller makes this a unit of the service. This has to happen before the configuration
    // fills in its rows, or more-games ads get none.
    RegisterUnit<IMoreGamesAdResult, MoreGames::MoreGamesController>(types, named("MoreGames.MoreGamesController"));
}

} // namespace Halvern::Advertisements
