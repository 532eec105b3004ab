/*
 * Turns the callback style of the native wrapper into a task that the consent service can await.
 * Both kinds of show go through Ask, which marks the view as busy, starts the chosen layer and
 * waits for the wrapper's callback to complete the result. The wrapper is created on first use and
 * kept for the life of the view.
 */
#include "sdk/services/consent/UsercentricsConsentView.h"

#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::Privacy::Usercentrics {

using Node = UsercentricsConfigNode;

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

// Throws when no wrapper class is registered. During a show this happens inside the try block of
// Ask, so the view does not stay busy.
UsercentricsNativeProxyWrapper& UsercentricsConsentView::NativeProxy() {
    if (!lazyNativeProxy) {
        const std::vector<const Type*> wrappers =
            ReflectionUtility::GetInheritingTypes<UsercentricsNativeProxyWrapper>();
        if (wrappers.empty())
            throw base::InvalidOperationError("No consent platform wrapper is registered.");
        lazyNativeProxy = ReflectionUtility::CreateInstance(wrappers.front()).As<UsercentricsNativeProxyWrapper>();
    }
    return *lazyNativeProxy;
}

Task<ConsentViewResult> UsercentricsConsentView::Show() {
    Log::Info("UsercentricsConsentView::Show");
    // The member pointer names a virtual method, so the call still reaches the override of the
    // platform's wrapper.
    return Ask(&UsercentricsNativeProxyWrapper::ShowFirstLayerIfNeeded,
               "UsercentricsConsentView is unable to show consent view, this instance is already busy showing "
               "another view.");
}

Task<ConsentViewResult> UsercentricsConsentView::ShowLegalConsentManagement() {
    Log::Info("UsercentricsConsentView::ShowConsentManagement");
    return Ask(&UsercentricsNativeProxyWrapper::ShowSecondLayer,
               "UsercentricsConsentView is unable to show consent management view, this instance is already busy "
               "showing another view.");
}

// One show at a time: a second one ends at once with no consents and no error.
Task<ConsentViewResult> UsercentricsConsentView::Ask(Layer layer, const char* whenBusy) {
    // A held source is the busy mark, so every way out of a started show has to reset it.
    if (taskCompletionSource) {
        Log::Error(whenBusy);
        co_return ConsentViewResult();
    }
    // The local copy gives the task to wait on, while the callback completes the member; both
    // refer to the same pending result.
    const base::CompletionSource<ConsentViewResult> answer = taskCompletionSource.emplace();
    try {
        // An answer that comes while no show is under way finds nothing to complete.
        (NativeProxy().*layer)([this, self = Ref<UsercentricsConsentView>(this)](const ConsentViewResult& result) {
            if (self && taskCompletionSource)
                taskCompletionSource->SetResult(result);
        });
    } catch (...) {
        // The call failed, so no answer will come: this view may be asked again.
        taskCompletionSource.reset();
        // Passed on to whoever awaits the task, so a failed start is seen as an exception and not
        // as an empty result.
        throw;
    }
    ConsentViewResult result = co_await answer.GetTask();
    // Reset only after the answer has arrived, because the callback needs the member to deliver
    // it.
    taskCompletionSource.reset();
    co_return result;
}

void UsercentricsConsentView::ReinitializeConsent() {
    Log::Info("UsercentricsConsentView::ReinitializeConsent");
    NativeProxy().ReinitializeConsent();
}

} // namespace Halvern::Privacy::Usercentrics
