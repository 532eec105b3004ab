/*
 * Connects the messaging plug-in's Java side to the service's events. The plug-in calls the
 * component on a named scene object, and the component logs each call and forwards it to the
 * service it points at. Message data reaches lastMessageData by two paths: JSON delivered while
 * the app runs, and the extras of the intent that opened it. Both keep only the keys with the
 * publisher's prefix and then raise MessageReceived. Token answers also settle whether
 * initialization succeeded or failed.
 */
#include "sdk/services/messaging/AndroidFirebaseMessagingService.h"

#include "base/Json.h"
#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "base/types/TypeBuilder.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/NativeProxyUtility.h"

#include <set>

namespace Halvern::Firebase::Android {
namespace {

using platform::Bridge, platform::JavaObjectPtr, platform::JavaValue;
using Callbacks = AndroidFirebaseMessagingComponent;
using Service = AndroidFirebaseMessagingService;

constexpr char PluginClass[] = "com.quenmark.plugins.firebase.messaging.VNFirebaseMessagingService";
/// The plug-in's static field that names the scene object it sends its callbacks to.
constexpr char CallbackObjectField[] = "callbackObjectName";

/// Message ids already reported in this run; a restarted core must not report the launch notification again.
base::ProcessState<std::set<std::string>> processedNotifications;

// Text is returned bare because Dump would put it in JSON quotes; other kinds become their JSON
// text, so the number 7 gives "7".
std::string TextOf(const base::Json& value) {
    return value.IsText() ? value.AsText() : value.Dump();
}

// A null becomes empty text, and a value that is not a string goes through Java's own toString.
std::string TextOf(const JavaValue& value) {
    if (value.IsNull())
        return "";
    return value.Is<std::string>() ? value.AsText() : value.AsObject()->Call("toString").AsText();
}

} // namespace

void AndroidFirebaseMessagingComponent::Describe(base::TypeBuilder<Callbacks>& type) {
    // The plug-in finds these methods by their text names, so renaming one here without changing
    // the plug-in breaks its callback.
    type.Method("OnMessageReceived", &Callbacks::OnMessageReceived)
        .Method("OnTokenFetchSucceeded", &Callbacks::OnTokenFetchSucceeded)
        .Method("OnTokenFetchFailed", &Callbacks::OnTokenFetchFailed);
}

void AndroidFirebaseMessagingComponent::OnMessageReceived(const std::string& json) {
    Log::InfoFormat("{0} {1}.", "AndroidFirebaseMessagingComponent", "OnMessageReceived");
    Log::InfoFormat("Message JSON:\n{0}", json);
    if (Service)
        Service->OnMessageReceived(json);
}

void AndroidFirebaseMessagingComponent::OnTokenFetchSucceeded(const std::string& token) {
    Log::InfoFormat("{0} {1} '{2}'.", "AndroidFirebaseMessagingComponent", "OnTokenFetchSucceeded",
                    base::Masked(token));
    if (Service)
        Service->OnTokenFetchSucceeded(token);
}

void AndroidFirebaseMessagingComponent::OnTokenFetchFailed(const std::string& error) {
    Log::InfoFormat("{0} {1} '{2}'.", "AndroidFirebaseMessagingComponent", "OnTokenFetchFailed", error);
    if (Service)
        Service->OnTokenFetchFailed(error);
}

void AndroidFirebaseMessagingService::OnInitialize() {
    javaClass = Bridge::Class(PluginClass);
    gameObjectName = javaClass->Get(CallbackObjectField).AsText();
    // The service must be attached before fetchToken is called, because the component drops an
    // answer that finds no service.
    Native::NativeProxyUtility::GetOrAddNativeProxy<Callbacks>(gameObjectName)->Service = this;
    javaClass->Call("fetchToken");
    ProcessIntentExtras();
}

void AndroidFirebaseMessagingService::OnDeinitialize() {
    // Uses the name stored at start, so the component is taken off the same object it was put on.
    Native::NativeProxyUtility::RemoveNativeProxy<Callbacks>(gameObjectName);
    javaClass = nullptr;
}

void AndroidFirebaseMessagingService::OnMessageReceived(const std::string& json) {
    try {
        const base::Json message = base::Json::Parse(json);
        // Cleared only after parsing succeeds: malformed JSON leaves the previous message's data
        // in place, while a message without "data" leaves it empty.
        lastMessageData = {};
        const base::Json* data = message.AsObject().Find("data");
        if (!data)
            throw base::FormatError("The message has no \"data\".");
        for (const auto& [key, value] : data->AsObject()) {
            Log::InfoFormat("Notification data {0} = {1}", key, TextOf(value));
            // With data {"quenmark.level": 7, "other": "x"}, both entries are logged but only
            // "quenmark.level" = "7" is stored.
            if (key.starts_with(PublisherKeyPrefix))
                lastMessageData[key] = TextOf(value);
        }
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Error while loading json\n{1}\n{2}", "AndroidFirebaseMessagingService", error.what(), "");
        // Listeners still hear of a message that could not be read, as none; the return keeps the
        // event from being raised twice.
        MessageReceived(std::nullopt);
        return;
    }
    // Raised outside the try block, so an exception thrown by a listener is not logged as a
    // loading error.
    MessageReceived(lastMessageData);
}

void AndroidFirebaseMessagingService::OnTokenFetchSucceeded(const std::string& token) {
    // The first token completes the start; a token that comes once the service is initialized only
    // replaces the stored one.
    if (!IsInitialized())
        InitializationSucceeded();
    pushToken = token;
    TokenReceived(token);
}

void AndroidFirebaseMessagingService::OnTokenFetchFailed(const std::string&) {
    // A failure after initialization changes nothing here and keeps the token already held.
    if (!IsInitialized())
        InitializationFailed();
}

void AndroidFirebaseMessagingService::ProcessIntentExtras() {
    Log::InfoFormat("{0}::ProcessIntentExtras", "AndroidFirebaseMessagingService");
    const JavaObjectPtr activity = Bridge::CurrentActivity();
    const JavaObjectPtr extras = activity->Call("getIntentExtras").AsObject();
    if (!extras) {
        Log::Info("Intent extras null");
        return;
    }
    const int size = extras->Call("size").AsInt();
    Log::InfoFormat("Intent extras size: {0}", size);
    if (size == 0)
        return;

    std::optional<std::string> messageId;
    MessageData data;
    // The keys arrive as a Java array, which is read through the static methods of
    // java.lang.reflect.Array.
    const JavaValue keys = extras->Call("keySet").AsObject()->Call("toArray");
    const JavaObjectPtr arrays = Bridge::Class("java.lang.reflect.Array");
    for (int index = 0; index < arrays->Call("getLength", keys).AsInt(); ++index) {
        const std::string key = TextOf(arrays->Call("get", keys, index));
        const std::string value = TextOf(extras->Call("get", key));
        if (key == IntentExtrasMessageID)
            messageId = value;
        if (key.starts_with(PublisherKeyPrefix))
            data[key] = value;
        Log::InfoFormat("Intent extras {0} = {1}", key, value);
    }
    // Extras without a message id did not come from a push message, so lastMessageData stays as it
    // was.
    if (!messageId)
        return;

    Log::Info("Intent extras contain message, storing data");
    lastMessageData = data;
    // insert reports false for an id already in the set. Calling FetchMessages twice on the same
    // intent therefore refreshes lastMessageData both times but raises the event at most once.
    if (!processedNotifications->insert(*messageId).second)
        return;
    Log::Info("Intent extras contain new message, sending event");
    MessageReceived(lastMessageData);
}

void AndroidFirebaseMessagingService::ClearMessages() {
    Log::InfoFormat("{0}::ClearNotifications", "AndroidFirebaseMessagingService");
    javaClass->Call("clearNotifications");
}

void AndroidFirebaseMessagingService::ManualRegisterNotification() {
    Log::InfoFormat("{0}::ManualRegisterNotification", "AndroidFirebaseMessagingService");
    javaClass->Call("manualRegisterNotification");
}

} // namespace Halvern::Firebase::Android
