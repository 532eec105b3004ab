/*
 * Keeps the preferences as one JSON object in memory, read from the file on first use. Setters
 * change only memory and mark the store as changed; Save writes the whole object if there is
 * something new. After a failed write, Save pauses before it tries the same changes again, while
 * SaveBeforeQuitting does not wait.
 */
#include "engine/storage/Preferences.h"

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/ProcessState.h"
#include "engine/storage/Folders.h"

#include <utility>

namespace engine {
namespace {

using base::Json;

constexpr double RetryPause = 10; ///< Real seconds.

struct Store {
    Json values; ///< Null until the file has been read.
    bool changed = false;
    int failedTries = 0;              ///< Since the last write that succeeded.
    bool changedSinceFailure = false; ///< A value has changed since the last try failed.
    double retryTime = 0;             ///< Real seconds. Until then, the same changes are not tried again.
};
base::ProcessState<Store> store;

std::string Path() {
    return Folders::Data() + "/preferences.json";
}

Json& Values() {
    if (store->values.IsNull()) {
        // Set before reading, so a failed read leaves an empty object and is not repeated at each
        // access.
        store->values = Json::Object();
        try {
            if (base::FileExists(Path()))
                store->values = Json::Parse(base::ReadFile(Path())).AsObject();
        } catch (const base::Error& error) {
            base::LogError("The preferences cannot be read and start afresh: {}", error.what());
        }
    }
    return store->values;
}

void MarkChanged() {
    store->changed = true;
    store->changedSinceFailure = true;
}

void Set(std::string_view key, Json value) {
    // Storing an equal value marks nothing, so it causes no write.
    if (Values()[key] != value)
        MarkChanged();
    Values().Set(key, std::move(value));
}

bool Write() {
    Store& state = *store;
    try {
        base::ReplaceFile(Path(), state.values.Dump(true));
    } catch (...) {
        // A folder that cannot be written stays so for a while; one line says so, not one a frame.
        if (state.failedTries++ == 0)
            base::LogException(std::current_exception());
        // After a failure at 100 seconds, Save gives false without trying until 110, unless a
        // value changes first; then the next Save tries at once.
        state.changedSinceFailure = false;
        state.retryTime = base::Clock::RealTime() + RetryPause;
        return false;
    }
    if (state.failedTries > 0)
        base::LogInfo("The preferences are written again, after {} tries that failed.", state.failedTries);
    state.failedTries = 0;
    // Cleared only on success, so changes that could not be written stay pending.
    state.changed = false;
    return true;
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return Values().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = Values()[key];
    // A number outside the range of int, such as 3000000000, gives the fallback instead of being
    // cut down.
    const bool fits = value.IsInteger() && std::in_range<int>(value.AsInteger());
    return fits ? static_cast<int>(value.AsInteger()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Values()[key];
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    if (Values().AsObject().Remove(key))
        MarkChanged();
}

void Preferences::DeleteAll() {
    // An empty object, not null, which would make the next access read the old file back in.
    store->values = Json::Object();
    MarkChanged();
}

// True means that nothing is left to write, also when nothing had changed.
bool Preferences::Save() {
    const Store& state = *store;
    if (!state.changed)
        return true;
    if (state.failedTries > 0 && !state.changedSinceFailure && base::Clock::RealTime() < state.retryTime)
        return false;
    return Write();
}

bool Preferences::SaveBeforeQuitting() {
    // Tries even during the pause. Write logs the first failure itself, so the line below is for
    // repeated ones.
    if (!store->changed || Write())
        return true;
    // A single failure has been told already.
    if (store->failedTries > 1)
        base::LogError("The preferences were not written: {} tries failed.", store->failedTries);
    return false;
}

} // namespace engine
