#pragma once

#include "platform/bridge/JavaObject.h"
#include "sdk/services/review/IRateMeService.h"

namespace Halvern::RateMe {

class AndroidRateMeService : public CoreService, public IRateMeService {
public:
    AndroidRateMeService();
    void LaunchReviewFlow(Callback<> finished) override;

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
    void OnReviewFlowFinished();

    platform::JavaObjectPtr javaClass;
    platform::JavaObjectPtr proxy; ///< One for every prompt, so that one answer ends all that wait.
    std::vector<Callback<>> waiting;
};

} // namespace Halvern::RateMe
