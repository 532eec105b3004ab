/*
 * Stands in for the push plug-in by turning files in the device folder into notifications and
 * messages. Fetching a token answers through the callback object and also starts the inbox, which
 * then looks for a message file in every round. The launch notification takes another path: the
 * activity's getIntentExtras reads it on the first call and gives the same object from then on.
 * The inbox and the launch extras are kept in process state, which the closures reach without
 * capturing it.
 */
#include "standins/firebase/MessagingStandIn.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/ProcessState.h"
#include "base/Wait.h"
#include "base/text/Text.h"
#include "engine/storage/Folders.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/Plugin.h"

#include <filesystem>
#include <mutex>

namespace standins {
namespace {

constexpr char CallbackObject[] = "FirebaseMessagingCallbacks";
constexpr double InboxSeconds = 1;

struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) { type.Field("failingToken", &Settings::failingToken); }

    bool failingToken = false; ///< The provider cannot be reached, so no token comes.
};

std::string DeviceFile(const char* name) {
    return engine::Folders::Device() + "/" + name;
}

/// The file's text, which is then gone; none when there is no file.
std::optional<std::string> Take(const std::string& path) {
    if (!std::filesystem::exists(path))
        return std::nullopt;
    // Read first and removed after, so a file that cannot be read is not lost.
    std::string text = base::ReadFile(path);
    std::filesystem::remove(path);
    return text;
}

/// A Bundle of the launch intent's extras: a flat JSON object, its values given as their text.
JavaObjectPtr MakeExtras(const base::Json::Object& values) {
    JavaValue::Array keys;
    // The keys are copied into an array of their own, because the caller walks them by index
    // through java.lang.reflect.Array, defined further down.
    for (const auto& [key, value] : values)
        keys.emplace_back(key);
    const JavaObjectPtr keySet = JavaObject::Make();
    keySet->Define("toArray", [keys](const JavaArguments&) { return keys; });
    const JavaObjectPtr bundle = JavaObject::Make();
    bundle->Define("size", [size = int(keys.size())](const JavaArguments&) { return size; })
        .Define("keySet", [keySet](const JavaArguments&) { return keySet; })
        .Define("get", [values](const JavaArguments& key) {
            const base::Json* value = values.Find(key.at(0).AsText());
            // A missing key and a JSON null both give a Java null, though the null's key still
            // counts in `size` and `keySet`.
            if (!value || value->IsNull())
                return JavaValue();
            // From {"id": 7, "title": "Hi"}, `id` gives the text "7" and `title` gives "Hi"
            // without quotation marks.
            return JavaValue(value->IsText() ? value->AsText() : value->Dump());
        });
    return bundle;
}

JavaObjectPtr ReadLaunchExtras() {
    // The file is gone before it is parsed, so a malformed notification is reported once and does
    // not come back at the next start.
    const std::optional<std::string> text = Take(DeviceFile("launch-notification.json"));
    if (!text)
        return nullptr;
    try {
        return MakeExtras(base::Json::Parse(*text).AsObject());
    } catch (const base::Error& error) {
        base::LogWarning("The launch notification is not a JSON object: {}", error.what());
        return nullptr;
    }
}

class Inbox : public base::Tracked {
public:
    void Start() {
        // Each token fetch calls this, and a second watcher would compete with the first for the
        // same file.
        if (!watching.IsRunning())
            watching = Watch();
    }

private:
    // A message is passed on as it is, readable or not: telling a bad one apart is the service's job.
    base::Routine Watch() {
        for (;;) {
            // The wait comes first, so the message follows the token's answer even if the file was
            // there already. One round takes at most one message.
            co_await base::RealSeconds(InboxSeconds);
            if (const std::optional<std::string> message = Take(DeviceFile("push-message.json")))
                Bridge::SendMessage(CallbackObject, "OnMessageReceived", *message);
        }
    }

    base::Routine watching;
};
base::ProcessState<Inbox> inbox;

/// The launch intent does not change while the app runs.
struct Launch {
    // Guards the single read, since the file is deleted by it: a second read would find nothing
    // and replace the extras with null.
    std::once_flag read;
    JavaObjectPtr extras;
};
base::ProcessState<Launch> launch;

} // namespace

void InstallMessaging() {
    const DeviceRecord record("push");
    JavaObject& plugin = Bridge::DefineClass("com.quenmark.plugins.firebase.messaging.VNFirebaseMessagingService");
    plugin.Set("callbackObjectName", CallbackObject);
    DefineRecorded(plugin, record, {"clearNotifications", "manualRegisterNotification"});
    plugin.Define("fetchToken", [record](const JavaArguments&) {
        record.Write("fetchToken");
        // Until the first fetch nobody looks for messages, and a file laid down earlier waits
        // until then. A fetch that fails starts the inbox as well.
        inbox->Start();
        // The settings are read again at each fetch, so a tester can make the token fail and then
        // succeed within one run.
        if (ReadSettings<Settings>("push").failingToken)
            Bridge::SendMessage(CallbackObject, "OnTokenFetchFailed", "SERVICE_NOT_AVAILABLE");
        else
            Bridge::SendMessage(CallbackObject, "OnTokenFetchSucceeded", InstallId("push-token"));
    });

    Activity().Define("getIntentExtras", [](const JavaArguments&) {
        // If no notification was there, null is kept as the answer, and a file added later in the
        // run is not looked at.
        std::call_once(launch->read, [] { launch->extras = ReadLaunchExtras(); });
        return launch->extras;
    });
    // The reflection calls with which a caller goes through the array from the key set's
    // `toArray`: the length first, then each element by its index.
    Bridge::DefineClass("java.lang.reflect.Array")
        .Define("getLength", [](const JavaArguments& arguments) { return int(arguments.at(0).AsArray().size()); })
        .Define("get", [](const JavaArguments& arguments) {
            return arguments.at(0).AsArray().at(std::size_t(arguments.at(1).AsInt()));
        });
}

} // namespace standins
