/*
 * Launches the store's review prompt through the Java plug-in and reports its end on the main
 * thread, first through the event and then to the waiting callbacks.
 */
#include "sdk/services/review/AndroidRateMeService.h"

#include "sdk/core/logging/Log.h"
#include "sdk/services/MainThreadListener.h"

namespace Halvern::RateMe {

AndroidRateMeService::AndroidRateMeService()
    : javaClass(Bridge::Class("com.quenmark.rateme.RateMe")), proxy(JavaObject::Make()) {
    proxy->Define("OnReviewFlowFinished",
                  OnMainThread({this, [this](const JavaArguments&) { OnReviewFlowFinished(); }}));
}

void AndroidRateMeService::LaunchReviewFlow(Callback<> finished) {
    // An empty callback is not queued, since calling it later would fail.
    if (finished)
        waiting.push_back(std::move(finished));
    Log::InfoFormat("{0}: Launching review flow.", "AndroidRateMeService");
    javaClass->Call("requestAndLaunchReviewFlow", proxy);
}

// Each waiting callback runs once, even when the player was prompted twice.
void AndroidRateMeService::OnReviewFlowFinished() {
    ReviewFlowFinished();
    // The list is emptied before the callbacks run, so one that launches another review joins a
    // fresh list instead of changing the one being walked.
    for (const Callback<>& finished : std::exchange(waiting, {}))
        finished();
}

} // namespace Halvern::RateMe
