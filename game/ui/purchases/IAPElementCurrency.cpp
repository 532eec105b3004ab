/*
 * Writes a currency pack's amount on its entry once, at creation, as gems or as dollars, from the
 * fields set up through Describe.
 */
#include "game/ui/purchases/IAPElementCurrency.h"

#include "base/types/TypeBuilder.h"
#include "game/ui/Wording.h"

namespace game {

void IAPElementCurrency::Describe(TypeBuilder<IAPElementCurrency>& type) {
    type.Base<IAPElementGeneral>()
        .Field("currencyAmount", &IAPElementCurrency::currencyAmount)
        .Field("hasPremiumCurrency", &IAPElementCurrency::hasPremiumCurrency);
}

void IAPElementCurrency::OnCreated() {
    IAPElementGeneral::OnCreated();
    const Ref<Label> amount = Named<Label>(Object(), "amount");
    amount->SetText(hasPremiumCurrency ? PremiumText(currencyAmount) : DollarText(currencyAmount));
    // Only dollar amounts turn green; gems keep the label's own colour.
    if (!hasPremiumCurrency)
        amount->SetTextColor({0, 1, 0, 1});
    // The layout's video label is switched off for entries that are not video offers.
    if (!IsVideo())
        Named<SceneObject>(Object(), "videoLabel")->SetActive(false);
}

} // namespace game
