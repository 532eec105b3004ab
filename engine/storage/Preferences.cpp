#include "engine/storage/Preferences.h"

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

struct Store {
    Json values; ///< Null until the file has been read.
    bool changed = false;
};
base::ProcessState<Store> store;

std::string Path() {
    return Folders::Data() + "/preferences.json";
}

Json& Values() {
    if (store->values.IsNull()) {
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

void Set(std::string_view key, Json value) {
    store->changed |= Values()[key] != value;
    Values().Set(key, std::move(value));
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return Values().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = Values()[key];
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
    store->changed |= Values().AsObject().Remove(key);
}

void Preferences::DeleteAll() {
    *store = {Json::Object(), true};
}

bool Preferences::Save() {
    if (!store->changed)
        return true;
    try {
        base::ReplaceFile(Path(), store->values.Dump(true));
    } catch (...) {
        base::LogException(std::current_exception());
        return false;
    }
    store->changed = false;
    return true;
}

} // namespace engine
