/*
 * Enters the module's records, configuration, extension points, ad classes, scene components and
 * service into the type registry under fixed names. RegisterCrossPromoTypes drives the helpers and
 * hands one ModuleTypes to them, except to RegisterViews, which goes to base::RegisterType itself.
 * The bases and attributes given here steer later lookups: the unit on an ad class lets the
 * service answer typed requests, and the factory on a tracking class lets DisplayedAdInfo build
 * its tracking addresses. A class may compile without its line here and still not be found by
 * those lookups.
 */
#include "sdk/crosspromo/CrossPromoTypes.h"

#include "engine/scene/Component.h"
#include "sdk/core/assets/IAssetsService.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/DefaultImpressionTarget.h"
#include "sdk/crosspromo/TrackingEvents.h"
#include "sdk/crosspromo/android/AdFilterAndroid.h"
#include "sdk/crosspromo/android/ClickTargetAndroid.h"
#include "sdk/crosspromo/embedded/EmbeddedSquare.h"
#include "sdk/crosspromo/embedded/NativeAdVideoPlayerSample.h"
#include "sdk/crosspromo/formats/Banner.h"
#include "sdk/crosspromo/formats/Interstitial.h"
#include "sdk/crosspromo/formats/Rewarded.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"
#include "sdk/crosspromo/icons/ui/InteractiveIconsUiOverlay.h"
#include "sdk/crosspromo/icons/ui/InteractiveIconsUiSingleDisplay.h"
#include "sdk/crosspromo/moregames/FullScreenHideMoreGamesMock.h"
#include "sdk/crosspromo/moregames/MoreGamesController.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSource.h"
#include "sdk/services/advertisingid/IAdvertisingIdService.h"

namespace Halvern::CrossPromo {
namespace {

using namespace WaterfallSource;

// Puts the module prefix before the name and keeps dots inside it, so "Android.AdFilterAndroid"
// becomes "Halvern.CrossPromo.Android.AdFilterAndroid". The name is plain text and not derived
// from the C++ type, so renaming a class leaves its registered name as it was.
std::string Named(std::string_view name) {
    return fmt::format("Halvern.CrossPromo.{}", name);
}

// Inside this function the using enum makes Banner, Rewarded, MoreGames and the like mean the
// enumerators, which hide the ad classes of the same names. Those classes therefore have to be
// registered in another function, where the units are written out as AdUnit::Banner.
void RegisterRecords(const ModuleTypes& types) {
    using enum AdUnit;
    types.Enum<AdUnit>(Named("AdUnit"), {{"EmbeddedSquare", EmbeddedSquare},
                                         {"Banner", Banner},
                                         {"Interstitial", Interstitial},
                                         {"Rewarded", Rewarded},
                                         {"MoreGames", MoreGames},
                                         {"InteractiveIcon", InteractiveIcon}});
    types.Class<AssetInfo>(Named("AssetInfo"));
    types.Class<Asset>(Named("Asset"));
    types.Class<Content>(Named("Content"));
    types.Class<WaterfallEntry>(Named("WaterfallEntry"));
    types.Class<SelectorData>(Named("SelectorData"));
    // Template arguments after the first name the bases the class is registered under; with none
    // given, as in the lines above, the entry stands alone.
    types.Class<AdFilterArgs, IAdFilterArgs>(Named("AdFilterArgs"));
    types.Class<CrossPromoAppStoreClickTarget>(Named("CrossPromoAppStoreClickTarget"));
    types.Class<CrossPromoWebTarget>(Named("CrossPromoWebTarget"));
    types.Class<CrossPromoAndroidTarget>(Named("CrossPromoAndroidTarget"));
    types.Class<CrossPromoClickTarget>(Named("CrossPromoClickTarget"));
    types.Class<CrossPromoAnalyticsItem>(Named("CrossPromoAnalyticsItem"));
    types.Class<CrossPromoAnalytics>(Named("CrossPromoAnalytics"));
    // From here on some names carry a WaterfallSource segment. It is typed by hand in each line,
    // while the C++ names resolve through the using directive at the top, so the compiler does not
    // notice when the two disagree.
    types.Class<CrossPromoScreenResolution>(Named("WaterfallSource.CrossPromoScreenResolution"));
    types.Class<CrossPromoWaterfallQuery>(Named("WaterfallSource.CrossPromoWaterfallQuery"));
    types.Class<QueueAsset>(Named("WaterfallSource.QueueAsset"));
    types.Class<QueueItem>(Named("WaterfallSource.QueueItem"));
    types.Class<CrossPromoQueue>(Named("WaterfallSource.CrossPromoQueue"));
    types.Class<CrossPromoWaterfallResponse>(Named("WaterfallSource.CrossPromoWaterfallResponse"));
    types.Class<SignRequest>(Named("WaterfallSource.SignRequest"));
    types.Class<SignResponse, IAdSignature>(Named("WaterfallSource.SignResponse"));
    types.Class<PayloadBase>(Named("WaterfallSource.PayloadBase"));
    types.Class<EventPayload>(Named("WaterfallSource.EventPayload"));
    types.Class<MoreGamesResponse>(Named("MoreGamesResponse"));
    types.Class<MoreGamesClickCallbackData>(Named("MoreGamesClickCallbackData"));
    types.Class<MoreGamesImpressionCallbackData>(Named("MoreGamesImpressionCallbackData"));
}

void RegisterConfiguration(const ModuleTypes& types) {
    using enum EmbeddedSquareBehaviourOnClick;
    // Each pair ties a text to a value. A new enumerator needs its own pair, since nothing here
    // derives the list from the enum.
    types.Enum<EmbeddedSquareBehaviourOnClick>(
        Named("EmbeddedSquareBehaviourOnClick"),
        {{"DoNothing", DoNothing}, {"ShowNextVideo", ShowNextVideo}, {"Hide", Hide}});
    types.Enum<EditorEventBehaviour>(Named("EditorEventBehaviour"),
                                     {{"SendSuccessEvents", EditorEventBehaviour::SendSuccessEvents},
                                      {"SendFailedEvents", EditorEventBehaviour::SendFailedEvents},
                                      {"DoNotSendEvents", EditorEventBehaviour::DoNotSendEvents}});
    types.Class<AdUnitConfiguration>(Named("AdUnitConfiguration"));
    types.Class<BannerAdUnitConfiguration, AdUnitConfiguration>(Named("BannerAdUnitConfiguration"));
    types.Class<InterstitialConfiguration, AdUnitConfiguration>(Named("InterstitialConfiguration"));
    types.Class<RewardedConfiguration, AdUnitConfiguration>(Named("RewardedConfiguration"));
    types.Class<MoreGamesConfiguration, AdUnitConfiguration>(Named("MoreGamesConfiguration"));
    types.Class<InteractiveIconsConfiguration, AdUnitConfiguration>(Named("InteractiveIconsConfiguration"));
    types.Class<EmbeddedSquareAdUnitConfiguration>(Named("EmbeddedSquareAdUnitConfiguration"));
    types.Class<CrossPromoConfigNode>(Named("CrossPromoConfigNode"));
    types.Enum<EmulatedStore>(Named("WaterfallSource.EmulatedStore"),
                              {{"GooglePlay", EmulatedStore::GooglePlay},
                               {"AmazonApps", EmulatedStore::AmazonApps},
                               {"SamsungGalaxy", EmulatedStore::SamsungGalaxy}});
    types.Class<CrossPromoWaterfallSourceConfigNode>(Named("WaterfallSource.CrossPromoWaterfallSourceConfigNode"));
}

void RegisterExtensionPoints(const ModuleTypes& types) {
    types.Interface<IAdFilter>(Named("IAdFilter"));
    types.Interface<IClickTarget>(Named("IClickTarget"));
    types.Interface<IImpressionTarget>(Named("IImpressionTarget"));
    types.Interface<IWaterfallsSource>(Named("IWaterfallsSource"));
    types.Interface<IMoreGamesWaterfallSource>(Named("IMoreGamesWaterfallSource"));
    // Has no factory attribute, so GetPlatformTrackingEventsInstance cannot build from this entry.
    // It serves as the base through which concrete builders are found.
    types.Class<TrackingEvents>(Named("TrackingEvents"));

    types.Class<Android::AdFilterAndroid, IAdFilter>(Named("Android.AdFilterAndroid"));
    types.Class<ClickTarget, IClickTarget>(Named("ClickTarget"));
    // This class and ClickTargetAndroid name ClickTarget as their base, so their registered tie to
    // IClickTarget runs through the ClickTarget line above. Keep that line even if no one asks for
    // ClickTarget directly.
    types.Class<ClickTargetWeb, ClickTarget>(Named("ClickTargetWeb"));
    types.Class<Android::ClickTargetAndroid, ClickTarget>(Named("Android.ClickTargetAndroid"));
    types.Class<DefaultImpressionTarget, IImpressionTarget>(Named("DefaultImpressionTarget"));
    // The factory is what GetPlatformTrackingEventsInstance looks for among the types inheriting
    // from TrackingEvents. Without it this class would be passed over, and with no other builder
    // the record would fall back to the addresses as they stand in the ad. Each call makes a new
    // builder bound to the given ad.
    types.Class<Android::TrackingEventsAndroid, TrackingEvents>(
        Named("Android.TrackingEventsAndroid"),
        TrackingEvents::Factory{[](AdDataPtr ad) { return std::make_shared<Android::TrackingEventsAndroid>(ad); }});
    // Registered under the configuration node's own constant instead of a name spelled out here,
    // so the default source type in the configuration and the registered name cannot drift apart.
    // The class serves both queue interfaces.
    types.Class<CrossPromoWaterfallSource, IWaterfallsSource, IMoreGamesWaterfallSource>(
        CrossPromoConfigNode::DefaultCrossPromoWaterfallSourceType);
}

// The ad classes that the service hands out, by which callers ask for an ad of their kind.
void RegisterFormats(const ModuleTypes& types) {
    // The attribute links class and unit for the service's templates: GetAd<Banner>() turns the
    // class into AdUnit::Banner, asks for an ad of that unit and casts the result back to Banner.
    // A wrong unit here would make that cast yield none even while an ad is ready.
    types.Class<Banner>(Named("Banner"), AdUnitAttribute{AdUnit::Banner});
    types.Class<Interstitial>(Named("Interstitial"), AdUnitAttribute{AdUnit::Interstitial});
    types.Class<Rewarded>(Named("Rewarded"), AdUnitAttribute{AdUnit::Rewarded});
    types.Class<MoreGames>(Named("MoreGames"), AdUnitAttribute{AdUnit::MoreGames});
    // Carries no unit, so it cannot be requested by class: ConvertTypeToAdUnit throws
    // ArgumentError for it.
    types.Class<FullScreenHideMoreGamesMock>(Named("FullScreenHideMoreGamesMock"));
}

// The scene components that show embedded squares and icons, and the layout element that keeps icons off the notch.
void RegisterViews() {
    using namespace InteractiveIconsUI;
    // These entries name engine::Component as their base and bypass ModuleTypes, so they do not
    // carry the module name that RegisterCrossPromoTypes gives it.
    base::RegisterType<Samples::NativeAdVideoPlayerSample, engine::Component>(
        Named("Samples.NativeAdVideoPlayerSample"));
    base::RegisterType<InteractiveIconsUiSingleDisplay, engine::Component>(
        Named("InteractiveIconsUI.InteractiveIconsUiSingleDisplay"));
    base::RegisterType<IconContainer, engine::Component>(Named("InteractiveIconsUI.IconContainer"));
    base::RegisterType<InteractiveIconsUiOverlay, engine::Component>(
        Named("InteractiveIconsUI.InteractiveIconsUiOverlay"));
    base::RegisterType<SafeArea, engine::Component>(Named("InteractiveIconsUI.SafeArea"));
}

} // namespace

void RegisterCrossPromoTypes() {
    const ModuleTypes types("CrossPromo");
    RegisterRecords(types);
    RegisterConfiguration(types);
    RegisterExtensionPoints(types);
    RegisterFormats(types);
    // With this class and InteractiveIcon, each of the six units has one ad class: the other four
    // are in RegisterFormats. A further unit needs both an enum pair and a class with its
    // attribute.
    types.Class<EmbeddedSquare>(Named("EmbeddedSquare"), AdUnitAttribute{AdUnit::EmbeddedSquare});
    types.Class<InteractiveIcons::InteractiveIcon>(Named("InteractiveIcons.InteractiveIcon"),
                                                   AdUnitAttribute{AdUnit::InteractiveIcon});
    RegisterViews();
    // The service class below names only this interface as its base, so its registered link to
    // ICoreService comes from this line.
    types.Interface<ICrossPromoService, ICoreService>(Named("ICrossPromoService"));
    // The first attribute is about order: consent, advertising id and application metadata come up
    // before this service. The second names the assets service as a requirement. Check both lists
    // when Initialize starts to use another service.
    types.Class<CrossPromoService, ICrossPromoService>(
        Named("CrossPromoService"),
        InitializeAfterServicesAttribute::Of<Privacy::IConsentService, AdvertisingId::IAdvertisingIdService,
                                             Metadata::IApplicationMetadataService>(),
        RequiredServicesAttribute::Of<Assets::IAssetsService>());
}

} // namespace Halvern::CrossPromo
