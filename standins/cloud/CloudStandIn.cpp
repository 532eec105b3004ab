/*
 * Keeps the app's texts in memory and merges them with a JSON file that plays the cloud. Setting
 * or removing a text changes `texts` at once and notes the key in `changedKeys`; nothing reaches
 * the file until Synchronize runs Exchange. Exchange lays the noted keys over the file's content,
 * writes the result back and takes it as the new local copy, so an unchanged key follows the file.
 */
#include "standins/cloud/CloudStandIn.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Wait.h"
#include "engine/scene/Application.h"
#include "engine/storage/Folders.h"
#include "platform/Device.h"

namespace standins {

void CloudStandIn::Settings::Describe(base::TypeBuilder<Settings>& type) {
    type.Field("delay", &Settings::delay).Field("failing", &Settings::failing).Field("signedIn", &Settings::signedIn);
}

std::string CloudStandIn::GetString(std::string_view key) const {
    const base::Json* text = texts.Find(key);
    return text && text->IsText() ? text->AsText() : "";
}

void CloudStandIn::SetString(std::string_view key, std::string text) {
    texts[key] = std::move(text);
    changedKeys.insert(std::string(key));
}

void CloudStandIn::RemoveKey(std::string_view key) {
    texts.Remove(key);
    changedKeys.insert(std::string(key));
}

base::Routine CloudStandIn::SynchronizeLater(base::Callback<bool> done) {
    // A phone finishes the upload that an app starts as it leaves, even when the app is ended before the answer.
    if (!engine::Application::HasFocus())
        Exchange();
    // After an early exchange this second one normally has no changed keys left, but it still
    // reads the file, and its result is the one reported.
    co_await base::RealSeconds(settings.delay);
    const bool success = Exchange();
    done(success);
    SynchronizeComplete(success);
}

bool CloudStandIn::Exchange() {
    if (!platform::Device::Current().isOnline || !IsAvailable() || settings.failing)
        return false;
    const std::string path = engine::Folders::Device() + "/cloud.json";
    try {
        base::Json::Object cloud = base::Json::Parse(base::FileExists(path) ? base::ReadFile(path) : "{}").AsObject();
        for (const std::string& key : changedKeys) {
            // A noted key without a text was removed here, so it goes from the cloud too. With `a`
            // set to 5 and `b` removed, a file of a=1, b=2, c=3 becomes a=5, c=3.
            if (const base::Json* text = texts.Find(key))
                cloud[key] = *text;
            else
                cloud.Remove(key);
        }
        if (!changedKeys.empty())
            base::ReplaceFile(path, base::Json(cloud).Dump(true));
        texts = std::move(cloud);
        // Reached only once the file is written: an error before this keeps the noted keys for the
        // next attempt.
        changedKeys.clear();
        return true;
    } catch (const base::Error& error) {
        base::LogError("The cloud cannot be synchronised: {}", error.what());
        return false;
    }
}

} // namespace standins
