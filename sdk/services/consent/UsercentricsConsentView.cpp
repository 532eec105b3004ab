#include "sdk/services/consent/UsercentricsConsentView.h"

#include "sdk/core/Core.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Privacy::Usercentrics {
namespace {

using Node = UsercentricsConfigNode;

struct UsercentricsConsent {
    static void Describe(base::TypeBuilder<UsercentricsConsent>& type) {
        type.Field("templateId", &UsercentricsConsent::templateId).Field("status", &UsercentricsConsent::status);
    }

    std::string templateId;
    bool status = false;
};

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

std::shared_ptr<Node> Settings() {
    return Core::Config()->GetConfigNode<Node>(Node::ConfigKey);
}

// An empty error would read as a success.
ConsentViewResult OnResponseFailed(const std::string& message) {
    Log::ErrorFormat("AndroidUsercentricsNativeProxy::OnResponseFailed Error message: {0}", message);
    return {message.empty() ? "The consent platform failed without a message." : message};
}

ConsentViewResult OnResponseReceived(const std::string& json) {
    Log::Info("AndroidUsercentricsNativeProxy::OnResponseReceived");
    Log::Info(json);
    UsercentricsConsentResult answer;
    try {
        answer = Json::DeserializeFromString<UsercentricsConsentResult>(json);
    } catch (const base::Error& error) {
        return OnResponseFailed(std::string("The answer cannot be read. ") + error.what());
    }
    Log::InfoFormat("shouldCollectConsent: {0} count: {1}", answer.shouldCollectConsent, answer.consents.size());
    ConsentViewResult result;
    for (const auto& [templateId, accepted] : answer.consents)
        result.Consents.push_back(
            {ConsentType::Legal, templateId, accepted ? ConsentStatus::Granted : ConsentStatus::Denied});
    return result;
}

JavaObjectPtr MakeListener(const base::CompletionSource<ConsentViewResult>& answer) {
    const auto answerWith = [answer](ConsentViewResult (*read)(const std::string&)) {
        return OnMainThread([=](const JavaArguments& arguments) { answer.SetResult(read(arguments.at(0).AsText())); });
    };
    const JavaObjectPtr listener = JavaObject::Make();
    listener->Define("ResponseReceived", answerWith(OnResponseReceived))
        .Define("ResponseFailed", answerWith(OnResponseFailed));
    return listener;
}

} // namespace

void UsercentricsConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Field("settingsId", &Node::settingsId)
        .Field("ruleSetId", &Node::ruleSetId)
        .Field("alternativeRuleSetId", &Node::alternativeRuleSetId)
        .Field("popupLayout", &Node::popupLayout)
        .Field("shouldPauseGame", &Node::shouldPauseGame)
        .Field("loggerLevel", &Node::loggerLevel)
        .Field("forcePopupDisplay", &Node::forcePopupDisplay);
}

Task<ConsentViewResult> UsercentricsConsentView::Show() {
    Log::Info("UsercentricsConsentView::Show");
    const auto node = Settings();
    return Ask("showFirstLayerIfNeeded", {node->shouldPauseGame, int(node->popupLayout), node->forcePopupDisplay},
               "UsercentricsConsentView is unable to show consent view, this instance is already busy showing "
               "another view.",
               "AndroidUsercentricsNativeProxy::ShowFirstLayerIfNeeded");
}

Task<ConsentViewResult> UsercentricsConsentView::ShowLegalConsentManagement() {
    Log::Info("UsercentricsConsentView::ShowConsentManagement");
    return Ask("showSecondLayer", {Settings()->shouldPauseGame},
               "UsercentricsConsentView is unable to show consent management view, this instance is already busy "
               "showing another view.",
               "AndroidUsercentricsNativeProxy::ShowSecondLayer");
}

// One show at a time: a second one ends at once with no consents and no error.
Task<ConsentViewResult> UsercentricsConsentView::Ask(std::string method, JavaArguments settings, const char* whenBusy,
                                                     const char* call) {
    if (!pending.IsDone()) {
        Log::Error(whenBusy);
        co_return ConsentViewResult();
    }
    Log::Info(call);
    const base::CompletionSource<ConsentViewResult> answer;
    settings.insert(settings.begin(), MakeListener(answer));
    Plugin()->Invoke(method, settings);
    pending = answer.GetTask();
    co_return co_await answer.GetTask();
}

void UsercentricsConsentView::ReinitializeConsent() {
    Log::Info("UsercentricsConsentView::ReinitializeConsent");
    Log::Info("AndroidUsercentricsNativeProxy::ReinitializeConsent");
    Plugin()->Call("reinitialize", Settings()->alternativeRuleSetId);
}

} // namespace Halvern::Privacy::Usercentrics
