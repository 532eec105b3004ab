/*
 * Runs one salary negotiation at a time and reports its outcome through the context's callback.
 * Setup stores the context and sets the slider, whose changes write the offered salary back into
 * the context and refresh both labels. The premium price is computed from that stored salary, so
 * the label and the hire check agree. Hiring, rejecting and nightfall end in Complete, which
 * empties the context; Setup must run before the next talk. OnCreated has to come before Setup,
 * because it binds the labels and the slider.
 */
#include "game/ui/workers/WorkerNegotiationsScreen.h"

#include "base/types/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/LocalizationManager.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/offers/ContextOfferScreen.h"

namespace game {
namespace {

constexpr float NightNewsSeconds = 4;

} // namespace

void WorkerNegotiationsScreen::Describe(TypeBuilder<WorkerNegotiationsScreen>& type) {
    type.Base<BaseUIScreen>()
        .Field("minSalaryMultiplier", &WorkerNegotiationsScreen::minSalaryMultiplier)
        .Field("maxSalaryMultiplier", &WorkerNegotiationsScreen::maxSalaryMultiplier)
        .Field("minSalaryPremiumCost", &WorkerNegotiationsScreen::minSalaryPremiumCost)
        .Field("maxSalaryPremiumCost", &WorkerNegotiationsScreen::maxSalaryPremiumCost);
}

void WorkerNegotiationsScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(workerNameText, "workerName");
    Bind(salaryText, "salary");
    Bind(workTimeText, "workTime");
    Bind(premiumPriceText, "premiumPrice");
    Bind(negotiationsSlider, "slider");
    negotiationsSlider->Changed += {this, &WorkerNegotiationsScreen::OnSliderValueChanged};
    OnClick("plus", this, &WorkerNegotiationsScreen::OnPlus);
    OnClick("minus", this, &WorkerNegotiationsScreen::OnMinus);
    OnClick("hire", this, &WorkerNegotiationsScreen::OnHire);
    OnClick("reject", this, &WorkerNegotiationsScreen::OnReject);
    // The subscription is made once for the screen, not per negotiation, so the handler also runs
    // while no talk is open and has to check the context.
    GameTimeManager::e_OnDayStateChanged() += {this, &WorkerNegotiationsScreen::OnDayStateChanged};
}

void WorkerNegotiationsScreen::Setup(std::shared_ptr<WorkerNegotiationsContext> negotiation) {
    context = std::move(negotiation);
    workerNameText->SetText(context->NPCName);
    workTimeText->SetText(std::to_string(context->WorkTime));

    const float coreSalary = float(context->CoreSalary);
    negotiationsSlider->SetWholeNumbers(true);
    // The range is set before the position, because the normalized value is relative to it. With
    // the default multipliers a core salary of 100 gives 50 to 150, and 0.5 starts the talk at
    // 100.
    negotiationsSlider->SetRange(minSalaryMultiplier * coreSalary, maxSalaryMultiplier * coreSalary);
    negotiationsSlider->SetNormalizedValue(0.5f);
    // Called directly so that the salary and the labels belong to the new context whether or not
    // the slider raised Changed.
    OnSliderValueChanged(negotiationsSlider->Value());
}

void WorkerNegotiationsScreen::OnSliderValueChanged(float value) {
    if (!context)
        return;
    context->NegotiatedSalary = int(value);
    salaryText->SetText(DollarText(context->NegotiatedSalary));
    premiumPriceText->SetText(fmt::format("<sprite=1> {}", NegotationPremiumPrice()));
}

// Maps the salary's place in the slider's range onto the two costs and drops the fraction. With
// the default costs and a range of 50 to 150, a salary of 75 lies at 0.25, giving 7.5 and so a
// price of 7. A negative result becomes 0.
int WorkerNegotiationsScreen::NegotationPremiumPrice() const {
    const float position =
        base::InverseLerp(negotiationsSlider->Min(), negotiationsSlider->Max(), float(context->NegotiatedSalary));
    return std::max(0, int(base::Lerp(float(minSalaryPremiumCost), float(maxSalaryPremiumCost), position)));
}

void WorkerNegotiationsScreen::OnPlus() {
    // A step that would pass the end of the range is ignored, not shortened to fit.
    if (const float raised = negotiationsSlider->Value() + 1; raised <= negotiationsSlider->Max())
        negotiationsSlider->SetValue(raised);
}

void WorkerNegotiationsScreen::OnMinus() {
    if (const float lowered = negotiationsSlider->Value() - 1; lowered >= negotiationsSlider->Min())
        negotiationsSlider->SetValue(lowered);
}

void WorkerNegotiationsScreen::OnHire() {
    DataSaver& save = *DataSaver::Instance();
    const float salary = float(context->NegotiatedSalary);
    const int premiumPrice = NegotationPremiumPrice();
    // Premium is checked first, so a player short of both sees the premium offer. The offer is for
    // the shortfall only: a price of 7 with 3 in hand asks for 4. The context stays, so Hire can
    // be pressed again afterwards.
    if (save.GetPremium() < premiumPrice)
        Hub().contextOfferScreen->Show(PriceType::Premium, float(premiumPrice - save.GetPremium()), {});
    else if (!save.HasEnoughMoney(salary))
        Hub().contextOfferScreen->Show(PriceType::Money, salary - save.GetDollars(), {});
    else
        Hire(salary, premiumPrice);
}

void WorkerNegotiationsScreen::Hire(float salary, int premiumPrice) {
    // Held until the method returns, so it spans both payments, the completion callback and the
    // quest step.
    const DataSaver::Transaction transaction;
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    GameManager::Instance()->DecreaseDollars(salary);
    GameManager::Instance()->DecreasePremium(premiumPrice);
    Complete(true);
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::HireWorker, 1);
    Hide();
    GameManager::Instance()->ShowInterstitialWithoutChecks();
}

void WorkerNegotiationsScreen::OnReject() {
    Complete(false);
    Hide();
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
}

void WorkerNegotiationsScreen::OnDayStateChanged(DayStateType state) {
    // Candidates go home at night, also in the middle of a talk. The window closing under the player's finger says
    // why, or a late Hire would look as if it had been lost.
    if (state != DayStateType::Night || !context)
        return;
    // Queued before the rejection, since Complete empties the context that the name is read from.
    Hub().EnqueueMessage(LocalizationManager::GetLocalizedStringParams("UI_WORKER_GONE_AT_NIGHT", {context->NPCName}),
                         NightNewsSeconds);
    OnReject();
}

void WorkerNegotiationsScreen::Complete(bool success) {
    // The member is emptied before the callback, so a callback that calls Setup keeps its new
    // context. The local pointer keeps the finished one alive until the callback returns.
    const std::shared_ptr<WorkerNegotiationsContext> finished = std::exchange(context, {});
    finished->Success = success;
    finished->OnCompleted(*finished);
}

} // namespace game
