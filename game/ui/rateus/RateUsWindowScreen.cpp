/*
 * Runs the rating dialog as three parts of one screen, one visible at a time. Show stops the game
 * clock and opens on the question; yes and no only switch the part, while rate, support and close
 * report an answer to RateUsManager and then hide the screen. Hide releases the clock, so a way of
 * closing that skipped it would leave time stopped.
 */
#include "game/ui/rateus/RateUsWindowScreen.h"

#include "base/text/Text.h"
#include "base/types/TypeBuilder.h"
#include "game/core/LocalizationManager.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/rateus/RateUsManager.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/services/review/IRateMeService.h"

namespace game {

void RateUsWindowScreen::Describe(TypeBuilder<RateUsWindowScreen>& type) {
    type.Base<BaseUIScreen>().Field("supportUrl", &RateUsWindowScreen::supportUrl);
}

void RateUsWindowScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(rateUsText, "question");
    Bind(havingFunParent, "havingFun");
    Bind(awesomeParent, "awesome");
    Bind(helpUsParent, "helpUs");
    OnClick("yes", this, &RateUsWindowScreen::OnYesClicked);
    OnClick("no", this, &RateUsWindowScreen::OnNoClicked);
    OnClick("rate", this, &RateUsWindowScreen::OnRateUsClicked);
    OnClick("support", this, &RateUsWindowScreen::OnSupportClicked);
    OnClick("close", this, &RateUsWindowScreen::OnCancelClicked);
}

void RateUsWindowScreen::Show() {
    GameTimeManager::Instance()->AddTimeScaleModifier(this, 0);
    BaseUIScreen::Show();
    const std::string question =
        LocalizationManager::GetLocalizedStringParams("UI_RATE_US_DESC", {DataSaver::Instance()->GetShopName()});
    // A backslash followed by n, two characters in the text, becomes one real line break.
    rateUsText->SetText(base::ReplaceAll(question, "\\n", "\n"));
    ShowPart(havingFunParent);
}

void RateUsWindowScreen::Hide() {
    // Must use the key that Show used, this screen, so that modifiers held under other keys stay
    // in force.
    GameTimeManager::Instance()->RemoveTimeScaleModifier(this);
    BaseUIScreen::Hide();
}

void RateUsWindowScreen::ShowPart(const Ref<SceneObject>& part) {
    for (const Ref<SceneObject>& each : {havingFunParent, awesomeParent, helpUsParent})
        each->SetActive(each == part);
}

void RateUsWindowScreen::OnCancelClicked() {
    RateUsManager::Instance()->HandleRateUsPopupResolved(RateUsLastResult::Canceled);
    Hide();
}

void RateUsWindowScreen::OnRateUsClicked() {
    // The answer is stored before the service is looked up, so it counts as Rated even when no
    // review can be launched.
    RateUsManager::Instance()->HandleRateUsPopupResolved(RateUsLastResult::Rated);
    if (const auto review = Halvern::Core::GetService<Halvern::RateMe::IRateMeService>())
        review->LaunchReviewFlow();
    Hide();
}

void RateUsWindowScreen::OnSupportClicked() {
    RateUsManager::Instance()->HandleRateUsPopupResolved(RateUsLastResult::Support);
    platform::Device::Current().OpenUrl(supportUrl);
    Hide();
}

} // namespace game
