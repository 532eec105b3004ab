/*
 * Connects Firebase Analytics on Android, reached through a Java class, to the player's stored
 * consent. Initialize asks for the app instance id and, once the core is ready, follows
 * ConsentChanged. Each legal change passes the current decision to Java and updates the ad
 * personalization property. Events are checked against the consent service at the moment they are
 * logged.
 */
#include "sdk/services/firebase/AndroidFirebase.h"

#include "engine/storage/Preferences.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Firebase {
namespace {

using namespace platform;
using namespace Privacy;

JavaObjectPtr Plugin() {
    return Bridge::Class(AndroidFirebase::FirebaseAnalyticsJavaClass);
}

// A missing consent service reads as Unknown, the same as an identifier without a stored answer.
ConsentStatus StatusOf(const char* serviceId) {
    const auto consent = Core::GetService<IConsentService>();
    return consent ? consent->GetConsentStatus(serviceId) : ConsentStatus::Unknown;
}

// The index of the held type picks the Bundle method: an int has index 1 and goes through putInt.
// A new type in ParameterValue needs its method at the same position, or values reach the wrong
// one.
JavaObjectPtr CreateAndroidBundleFromDictionary(const Parameters& parameters) {
    // In the order of ParameterValue's types.
    constexpr const char* Methods[] = {"putString", "putInt",    "putLong",   "putFloat",
                                       "putDouble", "putString", "putBoolean"};
    const JavaObjectPtr bundle = Bridge::New("android.os.Bundle");
    for (const auto& [key, value] : parameters) {
        // An empty value becomes an empty JavaValue; the others are passed with their own type,
        // which has to fit the chosen method.
        const auto convert = []<class T>(const T& held) -> JavaValue {
            if constexpr (std::same_as<T, std::monostate>)
                return {};
            else
                return held;
        };
        bundle->Call(Methods[value.index()], key, std::visit(convert, value));
    }
    return bundle;
}

} // namespace

void AndroidFirebase::Initialize() {
    if (isInitialized)
        return;
    // The id may come before there is a frame host.
    const Callback<std::string> store{this, [this](std::string id) {
                                          appInstanceId = std::move(id);
                                          appInstanceIdReceived(appInstanceId);
                                      }};
    const JavaObjectPtr listener = JavaObject::Make();
    listener->Define("AppInstanceIdReceived", [store](const JavaArguments& arguments) {
        // The text is taken out of the arguments before posting, and the member is written and the
        // event raised on the main thread.
        base::PostToMainThread([store, id = arguments.at(0).AsText()] { store(id); });
    });
    const JavaObjectPtr instance = Plugin()->Call("getInstance").AsObject();
    // The listener has to be in place before the id is requested, since the answer comes through
    // it.
    instance->Call("setListener", listener);
    instance->Call("getAppInstanceId");

    isInitialized = true;
    // Following needs the consent service, so before the core is ready it waits for the success
    // event.
    if (Core::IsInitialized())
        FollowConsent();
    else
        Core::InitializationSucceeded() += {this, &AndroidFirebase::FollowConsent};
}

void AndroidFirebase::Deinitialize() {
    isInitialized = false;
    // Either subscription may be the current one, depending on how far startup got, so both are
    // removed.
    Core::InitializationSucceeded() -= {this, &AndroidFirebase::FollowConsent};
    if (const auto consent = Core::GetService<IConsentService>())
        consent->ConsentChanged -= {this, &AndroidFirebase::OnConsentChanged};
}

void AndroidFirebase::FollowConsent() {
    Core::InitializationSucceeded() -= {this, &AndroidFirebase::FollowConsent};
    Core::GetService<IConsentService>()->ConsentChanged += {this, &AndroidFirebase::OnConsentChanged};
    // Consents may have been stored before the subscription above, so the present state is applied
    // once by hand.
    OnConsentChanged(ConsentType::Legal);
}

void AndroidFirebase::OnConsentChanged(ConsentType type) {
    if (!Includes(type, ConsentType::Legal))
        return;
    // Unknown leaves the last setting alone, as nothing has been decided yet. Denied and
    // Unavailable both switch consent off.
    if (const ConsentStatus status = StatusOf(UsercentricsID); status != ConsentStatus::Unknown)
        SetConsent(status == ConsentStatus::Granted);
    CheckGoogleAnalyticsConsent();
}

void AndroidFirebase::CheckGoogleAnalyticsConsent() {
    // This identifier has its own decision, apart from the one that controls logging. Unknown
    // matches no branch and leaves the property as it was.
    const ConsentStatus status = StatusOf(GoogleAnalyticsUsercentricsID);
    if (status == ConsentStatus::Unavailable) {
        Log::Warning("Google Analytics for Firebase consent status is unavailable.");
    } else if (status == ConsentStatus::Granted) {
        SetUserPropertyString("allow_personalized_ads", "true");
        Log::Info("Google Analytics for Firebase consent status granted.");
    } else if (status == ConsentStatus::Denied) {
        SetUserPropertyString("allow_personalized_ads", "false");
        Log::Info("Google Analytics for Firebase consent status denied.");
    }
}

void AndroidFirebase::SetConsent(bool value) {
    // The event is raised only on a change, but Java is told every time. With hasConsent false, a
    // call with false raises no event and still reaches the plug-in.
    if (std::exchange(hasConsent, value) != value)
        hasConsentChanged(value);
    Plugin()->Call("setConsent", value);
}

void AndroidFirebase::LogEvent(const std::string& eventName, const std::optional<Parameters>& parameters) {
    // Only Granted lets an event through; in any other state it is dropped with a warning and not
    // kept for later.
    if (const ConsentStatus status = StatusOf(UsercentricsID); status != ConsentStatus::Granted)
        Log::WarningFormat("Firebase Consent Status is '{0}'. Won't log Firebase events.", base::NameOf(status));
    else if (parameters)
        Plugin()->Call("logEvent", eventName, CreateAndroidBundleFromDictionary(*parameters));
    else
        Plugin()->Call("logEvent", eventName);
}

void AndroidFirebase::LogEventOnce(const std::string& eventName) {
    // "first_win" gives the key "event_first_win_tracked". Changing this pattern would orphan the
    // marks already saved on devices.
    const std::string key = "event_" + eventName + "_tracked";
    if (engine::Preferences::GetInt(key) != 0)
        return;
    engine::Preferences::SetInt(key, 1);
    LogEvent(eventName, {});
}

void AndroidFirebase::SetUserId(const std::string& userId) {
    Plugin()->Call("setUserId", userId);
}

void AndroidFirebase::SetUserPropertyString(const std::string& name, const NullableText& value) {
    // No value sends an empty JavaValue, which is different from sending an empty string.
    Plugin()->Call("setUserProperty", name, value ? JavaValue(*value) : JavaValue());
}

void AndroidFirebase::SetSessionTimeoutDuration(std::int64_t seconds) {
    // The plug-in receives the duration multiplied by 1000, so 1800 seconds go over as 1800000
    // milliseconds.
    Plugin()->Call("setSessionTimeoutDuration", seconds * 1000);
}

} // namespace Halvern::Firebase
