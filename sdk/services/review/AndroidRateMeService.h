#pragma once

#include "sdk/services/review/IRateMeService.h"

namespace Halvern::RateMe {

class AndroidRateMeService : public CoreService, public IRateMeService {
public:
    void LaunchReviewFlow(Callback<> finished) override;

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

} // namespace Halvern::RateMe
