#pragma once

#include "game/core/Enums.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

class IAPElementCurrency;

/// Opens when the player is short of something, and offers the smallest pack that more than covers it.
class ContextOfferScreen : public BaseUIScreen {
public:
    static void Describe(base::TypeBuilder<ContextOfferScreen>& type);

    using BaseUIScreen::Show;
    /// The callback gets false when the window closes.
    void Show(PriceType currency, float missingAmount, Callback<bool> callback = {});
    void Hide() override;
    void OnBankClicked();

    void OnCreated() override;

private:
    using Offers = std::vector<Ref<IAPElementCurrency>>;

    /// Closes the window once the balance reaches `enough`, by a pack bought from it or any other way: it would
    /// otherwise go on saying that the player is short after they have paid to be no longer.
    Routine CloseWhenCovered(PriceType currency, float enough);

    Ref<Label> title;
    Offers moneyOffers, premiumOffers; ///< Smallest first.
    Ref<IAPElementCurrency> moneyAdOffer, premiumAdOffer;
    Callback<bool> onCloseCallback;
};

} // namespace game
