#include "sdk/services/review/AndroidRateMeService.h"

#include "sdk/core/logging/Log.h"
#include "sdk/services/MainThreadListener.h"

namespace Halvern::RateMe {

void AndroidRateMeService::LaunchReviewFlow(Callback<> finished) {
    Log::Info("AndroidRateMeService: Launching review flow.");
    const auto report = [this, finished](const JavaArguments&) {
        ReviewFlowFinished();
        finished();
    };
    const JavaObjectPtr proxy = JavaObject::Make();
    proxy->Define("OnReviewFlowFinished", OnMainThread({this, report}));
    Bridge::Class("com.quenmark.rateme.RateMe")->Call("requestAndLaunchReviewFlow", proxy);
}

} // namespace Halvern::RateMe
