#include "game/store/checkout/ChangeLabels.h"

#include "base/text/Numbers.h"
#include "base/types/TypeBuilder.h"
#include "engine/render/WorldText.h"

namespace game {

void ChangeLabels::Describe(base::TypeBuilder<ChangeLabels>& type) {
    type.Field("received", &ChangeLabels::received)
        .Field("change", &ChangeLabels::change)
        .Field("giving", &ChangeLabels::giving)
        .Field("wrongColor", &ChangeLabels::wrongColor)
        .Field("okColor", &ChangeLabels::okColor);
}

void ChangeLabels::SetReceivedAndChange(float receivedAmount, float changeAmount) {
    received->SetText(base::ToFixed(receivedAmount));
    change->SetText(base::ToFixed(changeAmount));
    requiredChange = changeAmount;
    UpdateGiving(0);
}

void ChangeLabels::UpdateGiving(float value) {
    giving->SetText(base::ToFixed(value));
    giving->color = std::abs(value - requiredChange) <= PaymentTolerance ? okColor : wrongColor;
}

} // namespace game
