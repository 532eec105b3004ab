/*
 * Plays the social network's SDK by writing calls to the record and answering with made-up
 * results. Requests build a successful Result and hand it to Later, which may swap it for an error
 * and posts the answer to the main thread, so no answer arrives inside the call that asked for it.
 * Logging in also uses the callback given to Init, so Init has to come first.
 */
#include "standins/social/FacebookStandIn.h"

#include "base/MainThread.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/Plugin.h"

#include <fmt/ranges.h>

namespace standins {
namespace {

using base::Json;

struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) { type.Field("failing", &Settings::failing); }

    bool failing = false;
};

// Absent parameters are written as "null", which keeps them apart from an empty object.
std::string Show(const std::optional<Json::Object>& parameters) {
    return parameters ? Json(*parameters).Dump() : "null";
}

// The one source of the id in logins, "/me" replies and post ids.
std::string UserId() {
    return InstallId("facebook-user").substr(0, 16);
}

} // namespace

void FacebookStandIn::Init(const InitOptions& options, base::Callback<bool> hide, base::Callback<> completed) {
    // The client token stays out of the record.
    record.Write(fmt::format("Init {} locale={} logging={}", options.appId, options.locale, options.logging));
    // Kept for LogIn, which calls it once before and once after the login.
    hideGame = std::move(hide);
    // IsInitialized() stays false until this task runs, and is true by the time `completed` is
    // called. The task holds `this`, so the object must still exist then.
    base::PostToMainThread([this, completed] {
        initialized = true;
        completed();
    });
}

void FacebookStandIn::ActivateApp() {
    record.Write("ActivateApp");
}

void FacebookStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const std::optional<Json::Object>& parameters) {
    record.Write(
        fmt::format("LogAppEvent {} {} {}", name, valueToSum ? Json(*valueToSum).Dump() : "null", Show(parameters)));
}

void FacebookStandIn::LogPurchase(float value, const std::string& currency,
                                  const std::optional<Json::Object>& parameters) {
    record.Write(fmt::format("LogPurchase {} {} {}", Json(value).Dump(), currency, Show(parameters)));
}

void FacebookStandIn::LogInWithReadPermissions(const std::vector<std::string>& permissions, Answer answer) {
    LogIn("LogInWithReadPermissions", permissions, std::move(answer));
}

void FacebookStandIn::LogInWithPublishPermissions(const std::vector<std::string>& permissions, Answer answer) {
    LogIn("LogInWithPublishPermissions", permissions, std::move(answer));
}

// The network's own login screen covers the game until it answers.
void FacebookStandIn::LogIn(const char* kind, const std::vector<std::string>& permissions, Answer answer) {
    record.Write(fmt::format("{} {}", kind, fmt::join(permissions, ",")));
    // The argument tells whether the game is shown: false while the login covers it, true when the
    // answer has come.
    hideGame(false);
    Result result;
    // The token runs out 60 days from now. An empty list of permissions is granted as
    // "public_profile"; otherwise all that was asked for is granted.
    AccessToken token{InstallId("facebook-token"), UserId(), base::DateTime::UtcNow() + base::TimeSpan::FromDays(60),
                      permissions.empty() ? std::vector<std::string>{"public_profile"} : permissions};
    // Reads the token, so it has to come before the move into the result.
    result.rawResult = Json(Json::Object{{"user_id", token.userId}, {"granted_permissions", "..."}}).Dump();
    result.accessToken = std::move(token);
    result.authenticationToken = InstallId("facebook-authentication");
    // The state is set and the game shown again before `answer` runs, so the caller already finds
    // both in place. A login that fails also ends an earlier one, as `loggedIn` follows the latest
    // result.
    Later(std::move(result), [this, answer](const Result& given) {
        loggedIn = given.error.empty();
        hideGame(true);
        answer(given);
    });
}

void FacebookStandIn::LogOut() {
    record.Write("LogOut");
    loggedIn = false;
}

// Goes by the beginning of the query, so "/me" and "/me?fields=name" get the same id and name,
// whatever fields were asked for. Other queries get an error. Of the form data only the number of
// fields is recorded.
void FacebookStandIn::Api(const std::string& query, HttpMethod method, Answer answer,
                          const base::OrderedMap<std::string, std::string>& formData) {
    record.Write(fmt::format("API {} {} fields={}", query, int(method), formData.size()));
    Result result;
    if (query.starts_with("/me")) {
        result.resultDictionary = {{"id", UserId()}, {"name", "Test Player"}};
        result.rawResult = Json(result.resultDictionary).Dump();
    } else {
        result.error = "Unsupported request: " + query;
    }
    Later(std::move(result), std::move(answer));
}

// The title and the description are ignored. The post's id is the user's id with "_1" added, and
// the raw result repeats it.
void FacebookStandIn::ShareLink(const std::string& link, const std::string&, const std::string&, Answer answer) {
    record.Write("ShareLink " + link);
    Result result;
    result.postId = UserId() + "_1";
    result.rawResult = Json(Json::Object{{"postId", result.postId}}).Dump();
    Later(std::move(result), std::move(answer));
}

void FacebookStandIn::AppRequest(const std::string& message, Answer answer) {
    record.Write("AppRequest " + message);
    Result result;
    result.requestId = "1";
    result.recipients = {"1001", "1002"};
    // Repeats the request id and the recipients set above, so they have to be changed together.
    result.rawResult = R"({"request":"1","to":"1001,1002"})";
    Later(std::move(result), std::move(answer));
}

void FacebookStandIn::SetDataProcessingOptions(const std::vector<std::string>& options) {
    record.Write(fmt::format("SetDataProcessingOptions [{}]", fmt::join(options, ",")));
}

void FacebookStandIn::SetAutoLogAppEventsEnabled(bool enabled) {
    record.Write(fmt::format("SetAutoLogAppEventsEnabled {}", enabled));
}

void FacebookStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    record.Write(fmt::format("SetAdvertiserTrackingEnabled {}", enabled));
}

void FacebookStandIn::Later(Result result, Answer answer) const {
    // Read anew for each request, so the setting can be switched during a run.
    if (ReadSettings<Settings>("social").failing) {
        // Clears the whole result first, so that a failed request carries no token, id or raw text
        // beside its error.
        result = {};
        result.error = "The network cannot be reached.";
    }
    base::PostToMainThread([result = std::move(result), answer] { answer(result); });
}

} // namespace standins
