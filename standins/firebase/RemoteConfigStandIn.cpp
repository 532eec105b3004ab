/*
 * Serves remote values from a JSON file and reports edits to it as live updates. Initialize starts
 * a watcher that reads the file in rounds, while Fetch reads it once on request; both go through
 * Download and answer the listener with a set of changes. They share `sent`, the values last
 * handed out, against which the watcher compares, so a fetched value is not announced a second
 * time.
 */
#include "standins/firebase/RemoteConfigStandIn.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/ProcessState.h"
#include "base/Wait.h"
#include "engine/storage/Folders.h"
#include "platform/Device.h"
#include "standins/device/Plugin.h"

namespace standins {
namespace {

using Values = base::OrderedMap<std::string, std::string>;

constexpr std::string_view InitialFile = "{\n  \"CORE_CONFIG_DIFF\": \"\"\n}\n";
constexpr double FetchSeconds = 0.2;
constexpr double WatchSeconds = 1;

// The size is taken as the list is made, and `get` reads from a copy of the items, so the list
// does not change afterwards.
JavaObjectPtr MakeList(JavaValue::Array items) {
    const JavaObjectPtr list = JavaObject::Make();
    list->Define("size", [size = int(items.size())](const JavaArguments&) { return size; });
    list->Define("get", [items](const JavaArguments& index) { return items.at(index.at(0).AsInt()); });
    return list;
}

// Compares two states by key. From a=1, b=2, d=4 to a=1, b=3, c=5, the changed entries are b=3 and
// c=5, and the removed one is d. An entry carries its new value, a removal only its key.
JavaObjectPtr MakeChanges(const Values& before, const Values& after) {
    JavaValue::Array changed, removed;
    for (const auto& [key, value] : after) {
        if (const std::string* old = before.Find(key); old && *old == value)
            continue;
        const JavaObjectPtr entry = JavaObject::Make();
        entry->Set("key", key).Set("value", value);
        changed.push_back(entry);
    }
    for (const auto& [key, value] : before) {
        if (!after.Contains(key))
            removed.push_back(key);
    }
    const JavaObjectPtr data = JavaObject::Make();
    data->Set("fetched", true)
        .Define("getChangedEntries", [list = MakeList(changed)](const JavaArguments&) { return list; })
        .Define("getRemovedEntries", [list = MakeList(removed)](const JavaArguments&) { return list; });
    return data;
}

/// A value that is not a text is given as its JSON, so that a patch can be written without escapes.
std::optional<Values> Download() {
    if (!platform::Device::Current().isOnline)
        return std::nullopt;
    try {
        const std::string path = engine::Folders::Device() + "/remote-config.json";
        // The first download leaves a file behind for a tester to edit.
        if (!base::FileExists(path))
            base::ReplaceFile(path, InitialFile);
        const base::Json file = base::Json::Parse(base::ReadFile(path));
        Values values;
        for (const auto& [key, value] : file.AsObject())
            values[key] = value.IsText() ? value.AsText() : value.Dump();
        return values;
    } catch (const base::Error&) {
        // An unreadable file counts as no answer, not as an empty set, which would report every
        // value as removed.
        return std::nullopt;
    }
}

class RemoteConfig : public base::Tracked {
public:
    void Initialize() {
        // The answer is sent at each call, but the watcher is started only if none is running.
        AnswerLater(listener, "InitializeSucceeded");
        if (!watching.IsRunning())
            watching = Watch();
    }

    base::Routine Fetch() {
        record.Write("fetch");
        co_await base::RealSeconds(FetchSeconds);
        const std::optional<Values> values = Download();
        if (!values)
            co_return AnswerLater(listener, "FetchFailed");
        // Stored before the answer goes out, so that the watcher's next round starts from these
        // values.
        sent = *values;
        // Compared with an empty set, every value counts as changed: a fetch always delivers all
        // of them and never a removal.
        AnswerLater(listener, "FetchSucceeded", {MakeChanges({}, sent)});
    }

    JavaObjectPtr listener;

private:
    base::Routine Watch() {
        for (;;) {
            co_await base::RealSeconds(WatchSeconds);
            // A failed download skips the round and leaves `sent` alone, so an edit made while
            // offline is announced once the device is online again. The exchange stores the new
            // values and hands the old ones to the comparison. If nothing was fetched yet, `sent`
            // is empty and the first update holds every value.
            if (const std::optional<Values> values = Download(); values && values != sent)
                AnswerLater(listener, "UpdateValues", {MakeChanges(std::exchange(sent, *values), *values)});
        }
    }

    DeviceRecord record{"remote-config"};
    Values sent;
    base::Routine watching;
};
base::ProcessState<RemoteConfig> plugin;

} // namespace

void InstallRemoteConfig() {
    // The listener must be set before `initialize` or `fetch`, as each answer takes the one in
    // place when it is posted.
    DefineSingleton("com.halvern.firebase.remoteconfig.FirebaseRemoteConfigWrapper")
        .Define("setListener", [](const JavaArguments& arguments) { plugin->listener = arguments.at(0).AsObject(); })
        .Define("initialize", [](const JavaArguments&) { plugin->Initialize(); })
        .Define("fetch", [](const JavaArguments&) { plugin->Fetch(); });
}

} // namespace standins
