/*
 * Carries the consent view's calls to the Java plug-in and turns the plug-in's JSON answers into
 * ConsentViewResult values. A show first stores its callback in the shared Listener, then hands
 * the Java object of that Listener to the plug-in. The answer comes back later through
 * ResponseReceived or ResponseFailed, is read on the main thread and ends in the stored callback.
 * Display options come from the config node at the time of each call.
 */
#include "sdk/services/consent/AndroidUsercentricsNativeProxyWrapper.h"

#include "sdk/core/Core.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/MainThreadListener.h"
#include "sdk/services/consent/UsercentricsConsentView.h"

namespace Halvern::Privacy::Usercentrics::Android {
namespace {

using Node = UsercentricsConfigNode;

constexpr char ProxyName[] = "AndroidUsercentricsNativeProxy";
constexpr char WrapperName[] = "AndroidUsercentricsNativeProxyWrapper";

struct UsercentricsConsent {
    static void Describe(base::TypeBuilder<UsercentricsConsent>& type) {
        type.Field("templateId", &UsercentricsConsent::templateId).Field("status", &UsercentricsConsent::status);
    }

    std::string templateId;
    bool status = false;
};

// The names given to Field are the JSON keys, so they have to stay in step with what the Java side
// writes.
struct UsercentricsConsentResult {
    static void Describe(base::TypeBuilder<UsercentricsConsentResult>& type) {
        type.Field("consents", &UsercentricsConsentResult::consents)
            .Field("shouldCollectConsent", &UsercentricsConsentResult::shouldCollectConsent);
    }

    std::vector<UsercentricsConsent> consents;
    bool shouldCollectConsent = false;
};

JavaObjectPtr Plugin() {
    return Bridge::Class("com.halvern.privacy.usercentrics.CoreUsercentrics")->Call("getInstance").AsObject();
}

// Looked up for each call, so the proxy holds no node of its own that could go stale.
std::shared_ptr<Node> Settings() {
    return Core::Config()->GetConfigNode<Node>(Node::ConfigKey);
}

// An empty error would read as a success.
ConsentViewResult OnResponseFailed(const std::string& message) {
    Log::ErrorFormat("{0}::{1} Error message: {2}", ProxyName, "OnResponseFailed", message);
    // Only Error, the first field, is filled, so a failure carries no consents.
    return {message.empty() ? "The consent platform failed without a message." : message};
}

ConsentViewResult OnResponseReceived(const std::string& json) {
    Log::InfoFormat("{0}::{1}", ProxyName, "OnResponseReceived");
    Log::Info(json);
    UsercentricsConsentResult answer;
    try {
        answer = Json::DeserializeFromString<UsercentricsConsentResult>(json);
    } catch (const base::Error& error) {
        // Without an answer the show would never end.
        return OnResponseFailed(std::string("The answer cannot be read. ") + error.what());
    }
    // shouldCollectConsent ends here, in the log; the result does not carry it.
    Log::InfoFormat("shouldCollectConsent: {0} count: {1}", answer.shouldCollectConsent, answer.consents.size());
    ConsentViewResult result;
    // The bindings follow the field order of UsercentricsConsent, so swapping its fields would
    // break this loop. An entry with templateId "a" and status false becomes {Legal, "a", Denied}.
    // An empty list gives a success with no consents.
    for (const auto& [templateId, accepted] : answer.consents)
        result.Consents.push_back(
            {ConsentType::Legal, templateId, accepted ? ConsentStatus::Granted : ConsentStatus::Denied});
    return result;
}

} // namespace

/// What the plug-in holds: the Java object, and the callback that its answers reach on the main thread.
struct AndroidUsercentricsNativeProxy::Listener {
    JavaObjectPtr java = JavaObject::Make();
    UsercentricsNativeProxyWrapper::ResultCallback showCallback;
};

// The Java object belongs to the Listener and holds these handlers, so they keep only a weak
// pointer: a shared one would form a cycle and the Listener would never be freed.
AndroidUsercentricsNativeProxy::AndroidUsercentricsNativeProxy() : listener(std::make_shared<Listener>()) {
    const auto answerWith = [weak = std::weak_ptr(listener)](ConsentViewResult (*read)(const std::string&)) {
        return OnMainThread([=](const JavaArguments& arguments) {
            // Reading comes before the check of the Listener, so an answer is logged even when
            // nobody is left to receive it.
            const ConsentViewResult result = read(arguments.at(0).AsText());
            // The lock keeps the Listener, and with it the running callback, alive until the
            // callback returns.
            if (const auto held = weak.lock(); held && held->showCallback)
                held->showCallback(result);
        });
    };
    listener->java->Define("ResponseReceived", answerWith(OnResponseReceived))
        .Define("ResponseFailed", answerWith(OnResponseFailed));
}

void AndroidUsercentricsNativeProxy::ShowFirstLayerIfNeeded(UsercentricsNativeProxyWrapper::ResultCallback callback) {
    Log::InfoFormat("{0}::{1}", ProxyName, "ShowFirstLayerIfNeeded");
    const auto node = Settings();
    // Stored before the Java call, so that even a very quick answer finds this callback and not
    // the one of an earlier show.
    listener->showCallback = std::move(callback);
    // The layout crosses as its number, for example Sheet as 1, so reordering the enumerators
    // changes what Java receives.
    Plugin()->Call("showFirstLayerIfNeeded", listener->java, node->shouldPauseGame, int(node->popupLayout),
                   node->forcePopupDisplay);
}

void AndroidUsercentricsNativeProxy::ShowSecondLayer(UsercentricsNativeProxyWrapper::ResultCallback callback) {
    Log::InfoFormat("{0}::{1}", ProxyName, "ShowSecondLayer");
    const auto node = Settings();
    listener->showCallback = std::move(callback);
    // The second layer takes only the pause setting; layout and forced display concern the first
    // layer.
    Plugin()->Call("showSecondLayer", listener->java, node->shouldPauseGame);
}

void AndroidUsercentricsNativeProxy::ReinitializeConsent() {
    Log::InfoFormat("{0}::{1}", ProxyName, "ReinitializeConsent");
    // No listener is passed and the stored callback stays as it is, so this call reports nothing
    // back to the caller.
    Plugin()->Call("reinitialize", Settings()->alternativeRuleSetId);
}

void AndroidUsercentricsNativeProxyWrapper::ShowFirstLayerIfNeeded(ResultCallback callback) {
    Log::InfoFormat("{0}::ShowFirstLayerIfNeeded", WrapperName);
    proxy.ShowFirstLayerIfNeeded(std::move(callback));
}

void AndroidUsercentricsNativeProxyWrapper::ShowSecondLayer(ResultCallback callback) {
    Log::InfoFormat("{0}::ShowSecondLayer", WrapperName);
    proxy.ShowSecondLayer(std::move(callback));
}

void AndroidUsercentricsNativeProxyWrapper::ReinitializeConsent() {
    Log::InfoFormat("{0}::ReinitializeConsent", WrapperName);
    proxy.ReinitializeConsent();
}

} // namespace Halvern::Privacy::Usercentrics::Android
