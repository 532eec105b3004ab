#pragma once

#include "game/core/Enums.h"
#include "game/store/workers/WorkerNegotiationsContext.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace game {

/// Haggling over a candidate's salary: the fewer dollars the player offers, the more premium currency it costs.
class WorkerNegotiationsScreen : public BaseUIScreen {
public:
    static void Describe(TypeBuilder<WorkerNegotiationsScreen>& type);

    void Setup(std::shared_ptr<WorkerNegotiationsContext> negotiation);
    /// Of the salary that the slider stands on.
    int NegotationPremiumPrice() const;

    void OnPlus();
    void OnMinus();
    void OnHire();
    void OnReject();

    void OnCreated() override;

private:
    void OnSliderValueChanged(float value);
    void OnDayStateChanged(DayStateType state);
    void Hire(float salary, int premiumPrice);
    void Complete(bool success);

    float minSalaryMultiplier = 0.5f;
    float maxSalaryMultiplier = 1.5f;
    int minSalaryPremiumCost = 10; ///< At the lowest salary.
    int maxSalaryPremiumCost = 0;  ///< At the highest.

    Ref<engine::Label> workerNameText;
    Ref<engine::Label> salaryText;
    Ref<engine::Label> workTimeText;
    Ref<engine::Label> premiumPriceText;
    Ref<engine::Slider> negotiationsSlider;
    std::shared_ptr<WorkerNegotiationsContext> context; ///< None between negotiations.
};

} // namespace game
