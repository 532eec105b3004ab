/*
 * Shows the three amounts of a cash payment and colours the last by whether it matches the change
 * due.
 */
#include "game/store/checkout/ChangeLabels.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/WorldText.h"
#include "game/ui/Wording.h"

namespace game {

void ChangeLabels::Describe(TypeBuilder<ChangeLabels>& type) {
    type.Field("received", &ChangeLabels::received)
        .Field("change", &ChangeLabels::change)
        .Field("giving", &ChangeLabels::giving)
        .Field("wrongColor", &ChangeLabels::wrongColor)
        .Field("okColor", &ChangeLabels::okColor);
}

void ChangeLabels::SetReceivedAndChange(float receivedAmount, float changeAmount) {
    received->SetText(DeviceNumber(receivedAmount, 2));
    change->SetText(DeviceNumber(changeAmount, 2));
    // Has to be set before UpdateGiving, which picks the colour by it. If no change is due, the
    // line starts in okColor.
    requiredChange = changeAmount;
    UpdateGiving(0);
}

void ChangeLabels::UpdateGiving(float value) {
    giving->SetText(DeviceNumber(value, 2));
    // Sums of float amounts are seldom exact, hence the tolerance. With 3.25 due, 3.2505 counts as
    // right and 3.26 does not; too much is marked wrong just like too little.
    giving->color = std::abs(value - requiredChange) <= PaymentTolerance ? okColor : wrongColor;
}

} // namespace game
