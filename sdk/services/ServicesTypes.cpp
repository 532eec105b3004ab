/*
 * Registers the types of the SDK's service modules. Each helper opens a ModuleTypes for one module
 * and lists what it has, such as enums, service interfaces, their classes, configuration nodes and
 * tester sections, under full text names. A class entry gives the concrete type first, then the
 * bases it is registered under, then the attributes that tie it to other services. Those
 * attributes carry the dependencies: Firebase requires consent, and crash reporting, remote config
 * and messaging require Firebase. RegisterServicesTypes runs all the helpers.
 */
#include "sdk/services/ServicesTypes.h"

#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/services/advertisingid/AdvertisingIdConfigNode.h"
#include "sdk/services/advertisingid/AndroidAdvertisingIdService.h"
#include "sdk/services/attribution/AppsFlyerService.h"
#include "sdk/services/consent/AndroidUsercentricsNativeProxyWrapper.h"
#include "sdk/services/consent/ConsentService.h"
#include "sdk/services/consent/UsercentricsConsentView.h"
#include "sdk/services/firebase/AndroidFirebase.h"
#include "sdk/services/firebase/AndroidFirebaseRemoteConfig.h"
#include "sdk/services/firebase/CrashlyticsService.h"
#include "sdk/services/firebase/FirebaseCrashlyticsFoldout.h"
#include "sdk/services/firebase/FirebaseRemoteConfigFoldout.h"
#include "sdk/services/firebase/FirebaseRemoteConfigHandler.h"
#include "sdk/services/firebase/FirebaseSDKFoldout.h"
#include "sdk/services/messaging/AndroidFirebaseMessagingService.h"
#include "sdk/services/messaging/FirebaseCloudMessagingConfigNode.h"
#include "sdk/services/permissions/AndroidNativePermissionsService.h"
#include "sdk/services/placements/GadsmeService.h"
#include "sdk/services/review/AndroidRateMeService.h"
#include "sdk/services/review/RateMeFoldout.h"
#include "sdk/services/social/FacebookFoldout.h"
#include "sdk/services/social/FacebookService.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern {
namespace {

using Requires = RequiredServicesAttribute;
using Privacy::IConsentService, Privacy::IConsentView;
using TesterGUI::ITesterGUIFoldout;

// Goes on an interface by which its service is to be known. INativePermissionsService goes without
// it, so that service is known by its class.
constexpr ServiceIdentifyingTypeAttribute Identifies;
// Given to the attribution interface and the four Firebase ones. The other interfaces registered
// here go without it.
constexpr ServiceInitializationConfigurationAttribute FailsCore{true};

void RegisterAdvertisingId() {
    using namespace AdvertisingId;
    const ModuleTypes types("AdvertisingId");
    types.Interface<IAdvertisingIdService, ICoreService>("Halvern.AdvertisingId.IAdvertisingIdService", Identifies);
    // Names no other service, though AppsFlyerService and FacebookService both name this one's
    // interface.
    types.Class<AndroidAdvertisingIdService, CoreService, IAdvertisingIdService>(
        "Halvern.AdvertisingId.Android.AndroidAdvertisingIdService");
    // Belongs to this module but keeps a name under Halvern.Privacy. It is registered under
    // IConsentView, as UsercentricsConsentView is.
    types.Class<AdvertisingIdentifierConsentView, IConsentView>("Halvern.Privacy.AdvertisingIdentifierConsentView");
    types.Class<AdvertisingIdConfigNode>("Halvern.AdvertisingId.AdvertisingIdConfigNode");
}

void RegisterAttribution() {
    using namespace Attribution;
    using namespace AppsFlyer;
    const ModuleTypes types("Attribution");
    using enum Store;
    // Pairs each enumerator with its text by hand, so a store added to the enum needs its own pair
    // here.
    types.Enum<Store>("Halvern.StoreVariant.Store", {{"invalid", invalid},
                                                     {"ios", ios},
                                                     {"google_play", google_play},
                                                     {"amazon", amazon},
                                                     {"samsung", samsung},
                                                     {"huawei", huawei},
                                                     {"xiaomi", xiaomi}});
    types.Interface<IAttributionService, ICoreService>("Halvern.Attribution.IAttributionService", Identifies,
                                                       FailsCore);
    // Two kinds of tie: consent, the advertising id and the application metadata are required,
    // while Firebase and its messaging are named only so that they come first.
    types.Class<AppsFlyerService, CoreService, IAttributionService>(
        "Halvern.Attribution.AppsFlyer.AppsFlyerService",
        Requires::Of<IConsentService, AdvertisingId::IAdvertisingIdService, Metadata::IApplicationMetadataService>(),
        InitializeAfterServicesAttribute::Of<Firebase::IFirebaseService, Firebase::IFirebaseMessagingService>());
    types.Class<AppsFlyerConfigNode>("Halvern.Attribution.AppsFlyer.Configuration.AppsFlyerConfigNode");
    // Registered through base::RegisterType and not through `types`, so the entry isn't tied to
    // the Attribution module. The messaging component in RegisterFirebase is treated the same way.
    base::RegisterType<AppsFlyerListener>("Halvern.Attribution.AppsFlyer.AppsFlyerListener");
}

void RegisterFirebase() {
    using namespace Firebase;
    const ModuleTypes types("Firebase");
    types.Interface<IFirebaseCrashlyticsService, ICoreService>("Halvern.Firebase.IFirebaseCrashlyticsService",
                                                               Identifies, FailsCore);
    // Names IFirebaseService, which is registered further down: an attribute may refer to a type
    // whose own entry comes later.
    types.Class<AndroidFirebaseCrashlyticsService, CoreService, IFirebaseCrashlyticsService>(
        "Halvern.Firebase.Android.AndroidFirebaseCrashlyticsService", Requires::Of<IFirebaseService>());

    types.Interface<IFirebaseRemoteConfigService, ICoreService>("Halvern.Firebase.IFirebaseRemoteConfigService",
                                                                Identifies, FailsCore);
    // Besides Firebase this needs the frame host, which the other Firebase services don't ask for.
    types.Class<FirebaseRemoteConfigService, CoreService, IFirebaseRemoteConfigService>(
        "Halvern.Firebase.FirebaseRemoteConfigService", Requires::Of<IFirebaseService, Engine::IFrameHostService>());
    // Not a service: it lists no CoreService base and carries no attributes, just the interface it
    // is registered under.
    types.Class<AndroidFirebaseRemoteConfig, IFirebaseRemoteConfig>(
        "Halvern.Firebase.Android.AndroidFirebaseRemoteConfig");
    // Its interface comes from the Initialization namespace, not from this module.
    types.Class<FirebaseRemoteConfigHandler, Initialization::IRemoteConfigHandler>(
        "Halvern.Firebase.FirebaseRemoteConfigHandler");
    types.Class<FirebaseRemoteConfigConfigNode>("Halvern.Firebase.Configuration.FirebaseRemoteConfigConfigNode");

    types.Interface<IFirebaseService, ICoreService>("Halvern.Firebase.IFirebaseService", Identifies, FailsCore);
    // The root of this module's ties. Because it requires consent, the three services that require
    // it depend on consent as well.
    types.Class<FirebaseService, CoreService, IFirebaseService>("Halvern.Firebase.FirebaseService",
                                                                Requires::Of<IConsentService>());
    types.Class<AndroidFirebase, IFirebase>("Halvern.Firebase.Android.AndroidFirebase");

    types.Interface<IFirebaseMessagingService, ICoreService>("Halvern.Firebase.IFirebaseMessagingService", Identifies,
                                                             FailsCore);
    types.Class<Android::AndroidFirebaseMessagingService, CoreService, IFirebaseMessagingService>(
        "Halvern.Firebase.Android.AndroidFirebaseMessagingService", Requires::Of<IFirebaseService>());
    base::RegisterType<Android::AndroidFirebaseMessagingComponent>(
        "Halvern.Firebase.Android.AndroidFirebaseMessagingComponent");
    types.Class<Firebase::Configuration::FirebaseCloudMessagingConfigNode>(
        "Halvern.Firebase.Configuration.FirebaseCloudMessagingConfigNode");

    // The tester sections share the ITesterGUIFoldout base, so a new section has to list it too.
    types.Class<FirebaseSDKFoldout, ITesterGUIFoldout>("Halvern.Firebase.FirebaseSDKFoldout");
    types.Class<FirebaseCrashlyticsFoldout, ITesterGUIFoldout>("Halvern.Firebase.FirebaseCrashlyticsFoldout");
    types.Class<FirebaseRemoteConfigFoldout, ITesterGUIFoldout>("Halvern.Firebase.FirebaseRemoteConfigFoldout");
}

void RegisterPrivacy() {
    using namespace Privacy;
    const ModuleTypes types("Privacy");
    // These enumerators are written in full, since only ConsentStatus is opened with `using enum`
    // in this function.
    types.Enum<ConsentType>("Halvern.Privacy.ConsentType",
                            {{"None", ConsentType::None},
                             {"Legal", ConsentType::Legal},
                             {"AdvertisingIdentifier", ConsentType::AdvertisingIdentifier},
                             {"All", ConsentType::All}});
    using enum ConsentStatus;
    types.Enum<ConsentStatus>(
        "Halvern.Privacy.ConsentStatus",
        {{"Unknown", Unknown}, {"Granted", Granted}, {"Denied", Denied}, {"Unavailable", Unavailable}});
    types.Interface<IConsentService, ICoreService>("Halvern.Privacy.IConsentService", Identifies);
    // The empty list states that nothing is required. That differs from
    // AndroidNativePermissionsService, which carries no such attribute at all.
    types.Class<ConsentService, CoreService, IConsentService>("Halvern.Privacy.ConsentService", Requires{});
    types.Class<ConsentConfigNode>("Halvern.Privacy.ConsentConfigNode");
}

void RegisterConsentPlatform() {
    using namespace Privacy::Usercentrics;
    const ModuleTypes types("Usercentrics");
    using enum UsercentricsPopupLayout;
    // This enum and UsercentricsLoggerLevel are both opened in this one scope, which compiles only
    // while no enumerator name is in both.
    types.Enum<UsercentricsPopupLayout>("Halvern.Privacy.Usercentrics.UsercentricsPopupLayout",
                                        {{"Default", Default},
                                         {"Sheet", Sheet},
                                         {"BottomPopup", BottomPopup},
                                         {"CenterPopup", CenterPopup},
                                         {"Fullscreen", Fullscreen}});
    using enum UsercentricsLoggerLevel;
    types.Enum<UsercentricsLoggerLevel>("Halvern.Privacy.Usercentrics.UsercentricsLoggerLevel",
                                        {{"None", None}, {"Error", Error}, {"Warning", Warning}, {"Debug", Debug}});
    types.Class<UsercentricsConfigNode>("Halvern.Privacy.Usercentrics.UsercentricsConfigNode");
    types.Class<UsercentricsConsentView, IConsentView>("Halvern.Privacy.Usercentrics.UsercentricsConsentView");
    // The base wrapper has an entry of its own, and the Android class then lists it as its base.
    types.Class<UsercentricsNativeProxyWrapper>("Halvern.Privacy.Usercentrics.UsercentricsNativeProxyWrapper");
    types.Class<Android::AndroidUsercentricsNativeProxyWrapper, UsercentricsNativeProxyWrapper>(
        "Halvern.Privacy.Usercentrics.Android.AndroidUsercentricsNativeProxyWrapper");
}

void RegisterGadsme() {
    const ModuleTypes types("Gadsme");
    types.Interface<Gadsme::IGadsmeService, ICoreService>("Halvern.Gadsme.IGadsmeService", Identifies);
    // Requires consent, as Firebase does. RevenueRules doesn't use this service for impressions;
    // it listens to platform::Gadsme() directly.
    types.Class<Gadsme::GadsmeService, CoreService, Gadsme::IGadsmeService>("Halvern.Gadsme.GadsmeService",
                                                                            Requires::Of<IConsentService>());
}

void RegisterPermissions() {
    using namespace Native::Permissions;
    const ModuleTypes types("NativePermissions");
    // The enumerators are qualified, as `using namespace` opens the namespace but not a scoped
    // enum.
    types.Enum<PermissionStatus>("Halvern.Native.Permissions.PermissionStatus",
                                 {{"Granted", PermissionStatus::Granted}, {"Denied", PermissionStatus::Denied}});
    // Known by its own class and with no ordering of its own, so it starts after every configurable service.
    types.Interface<INativePermissionsService, ICoreService>("Halvern.Native.Permissions.INativePermissionsService");
    types.Class<Android::AndroidNativePermissionsService, CoreService, INativePermissionsService>(
        "Halvern.Native.Permissions.Android.AndroidNativePermissionsService");
}

void RegisterFacebook() {
    using namespace Facebook;
    const ModuleTypes types("Facebook");
    types.Interface<IFacebookService, ICoreService>("Halvern.Facebook.IFacebookService", Identifies);
    // Consent and the advertising id are named only for order here, whereas AppsFlyerService
    // requires both.
    types.Class<FacebookService, CoreService, IFacebookService>(
        "Halvern.Facebook.FacebookService",
        InitializeAfterServicesAttribute::Of<IConsentService, AdvertisingId::IAdvertisingIdService>());
    types.Class<Facebook::Configuration::FacebookConfigNode>("Halvern.Facebook.Configuration.FacebookConfigNode");
    types.Class<FacebookFoldout, ITesterGUIFoldout>("Halvern.Facebook.FacebookFoldout");
}

void RegisterRateMe() {
    const ModuleTypes types("RateMe");
    types.Interface<RateMe::IRateMeService, ICoreService>("Halvern.RateMe.IRateMeService", Identifies);
    // The text name is written by hand and need not follow the C++ one: the class is in RateMe,
    // but its name has an Android part. Renaming the class therefore leaves the text as it was.
    types.Class<RateMe::AndroidRateMeService, CoreService, RateMe::IRateMeService>(
        "Halvern.RateMe.Android.AndroidRateMeService", Requires{});
    types.Class<RateMe::RateMeFoldout, ITesterGUIFoldout>("Halvern.RateMe.RateMeFoldout");
}

} // namespace

// The order of these calls isn't the order in which services depend on each other: Firebase and
// attribution are registered before consent, which both require. Those ties are in the attributes,
// so a change of dependency belongs there and not here.
void RegisterServicesTypes() {
    RegisterAdvertisingId();
    RegisterFirebase();
    RegisterAttribution();
    RegisterGadsme();
    RegisterPrivacy();
    RegisterConsentPlatform();
    RegisterFacebook();
    RegisterPermissions();
    RegisterRateMe();
}

} // namespace Halvern
