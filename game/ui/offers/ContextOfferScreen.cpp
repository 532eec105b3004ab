/*
 * Picks one currency pack for a shortage, shows it with the advert offer of the same currency, and
 * then watches the balance. The window closes by the player's hand, by way of the bank button or
 * once the shortage is covered, and each of these goes through Hide, which reports to the
 * callback.
 */
#include "game/ui/offers/ContextOfferScreen.h"

#include "base/types/TypeBuilder.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/purchases/IAPElementCurrency.h"

namespace game {
namespace {

float Balance(PriceType currency) {
    DataSaver& save = *DataSaver::Instance();
    return currency == PriceType::Premium ? float(save.GetPremium()) : save.GetDollars();
}

} // namespace

void ContextOfferScreen::Describe(base::TypeBuilder<ContextOfferScreen>& type) {
    type.Base<BaseUIScreen>()
        .Field("moneyOffers", &ContextOfferScreen::moneyOffers)
        .Field("premiumOffers", &ContextOfferScreen::premiumOffers)
        .Field("moneyAdOffer", &ContextOfferScreen::moneyAdOffer)
        .Field("premiumAdOffer", &ContextOfferScreen::premiumAdOffer);
}

void ContextOfferScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(title, "title");
    OnClick("bank", this, &ContextOfferScreen::OnBankClicked);
    OnClick("close", this, &ContextOfferScreen::Hide);
}

void ContextOfferScreen::Show(PriceType currency, float missingAmount, Callback<bool> callback) {
    onCloseCallback = std::move(callback);
    const bool premium = currency == PriceType::Premium;
    const Offers& packs = premium ? premiumOffers : moneyOffers;
    // The comparison is strict: with packs of 100, 500 and 1000, a shortage of 100 picks 500. A
    // shortage of 1500 exceeds them all and gets the last, 1000. The list must not be empty, or
    // at() throws.
    const auto enough =
        std::ranges::find_if(packs, [&](const auto& pack) { return float(pack->CurrencyAmount()) > missingAmount; });
    const Ref<IAPElementCurrency> chosen = enough != packs.end() ? *enough : packs.at(packs.size() - 1);

    // Both lists are walked, so a pack left showing from the other currency is hidden too.
    for (const Offers* offers : {&moneyOffers, &premiumOffers}) {
        for (const auto& pack : *offers)
            pack->Object().SetActive(pack == chosen);
    }
    premiumAdOffer->Object().SetActive(premium);
    moneyAdOffer->Object().SetActive(!premium);
    title->SetTextKey(premium ? "UI_CONTEXT_OFFER_TITLE_HC" : "UI_CONTEXT_OFFER_TITLE_SC");
    Show();
    // A watcher from an earlier showing would still wait for its own target and could close this
    // offer too soon.
    StopRoutines();
    // The target is fixed at opening: a balance of 30 with 20 missing closes the window at 50,
    // however the balance moves in between.
    CloseWhenCovered(currency, Balance(currency) + missingAmount);
}

Routine ContextOfferScreen::CloseWhenCovered(PriceType currency, float enough) {
    co_await Until([=, this] { return !IsVisible() || Balance(currency) >= enough; });
    // The wait also ends when the window was closed by other means, and Hide must not run again
    // then.
    if (IsVisible())
        Hide();
}

void ContextOfferScreen::Hide() {
    // The callback is taken out of the member before it runs, so it is not kept for a later
    // closing. It runs before the window is hidden.
    std::exchange(onCloseCallback, {})(false);
    BaseUIScreen::Hide();
}

void ContextOfferScreen::OnBankClicked() {
    Hide();
    GameManager::Instance()->ShowIAPStore();
}

} // namespace game
