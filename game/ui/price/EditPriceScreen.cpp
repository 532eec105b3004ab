/*
 * Turns a slider position into a selling price and works out what that price costs in gems. Init
 * sets the range, step and free limit from the product; after that each slider move, and each plus
 * or minus through the slider, recalculates price, surcharge and profit. Confirming takes the
 * gems, stores the price and updates the store, while closing leaves the product as it was.
 */
#include "game/ui/price/EditPriceScreen.h"

#include "base/text/Numbers.h"
#include "base/text/Text.h"
#include "base/types/TypeBuilder.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/behaviours/Motions.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/world/Environment.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"

namespace game {

void EditPriceScreen::PriceRoundingThreshold::Describe(base::TypeBuilder<PriceRoundingThreshold>& type) {
    type.Field("maxPrice", &PriceRoundingThreshold::maxPrice).Field("rounding", &PriceRoundingThreshold::rounding);
}

void EditPriceScreen::Describe(base::TypeBuilder<EditPriceScreen>& type) {
    type.Base<BaseUIScreen>().Field("roundingThresholds", &EditPriceScreen::roundingThresholds);
}

void EditPriceScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(price, "price");
    Bind(cost, "cost");
    Bind(marketPriceText, "marketPrice");
    // The same element is bound twice: as the label that carries the text and as the object that
    // pulses.
    Bind(scaled, "marketPrice");
    Bind(profit, "profit");
    Bind(productName, "title");
    Bind(premiumPrice, "premiumPrice");
    Bind(productImage, "picture");
    Bind(slider, "slider");
    slider->Changed += {this, [this](float) { ValueChangeCheck(); }};
    OnClick("plus", this, &EditPriceScreen::HandlePlus);
    OnClick("minus", this, &EditPriceScreen::HandleMinus);
    OnClick("confirm", this, &EditPriceScreen::ConfirmPrice);
    OnClick("close", this, &EditPriceScreen::Close);
}

void EditPriceScreen::Init(std::shared_ptr<ProductData> product) {
    editedProduct = std::move(product);
    marketPrice = editedProduct->MarketPrice();
    minValue = editedProduct->GetPrice();
    // The slider spans from the product's own price, shown as its cost, to a multiple of the
    // market price.
    maxValue = editedProduct->MaxPriceFactor() * marketPrice;

    productName->SetText(Localized(editedProduct->ProductClassName()));
    productImage->SetPicture(editedProduct->ProductSprite());
    cost->SetText(DollarText(minValue, MoneyForm::Shortest));
    marketPriceText->SetText(
        base::ToUpper(KeyAndValue("UI_MARKET_PRICE", DollarText(marketPrice, MoneyForm::Shortest))));
    scaled->SetScaling(true);

    // The limit is exclusive: with rows up to 5 and 20, a market price of 5 takes the second row,
    // and so does 30, as the last one. An empty list makes at() throw.
    const auto row =
        std::ranges::find_if(roundingThresholds, [&](const auto& each) { return each.maxPrice > marketPrice; });
    currentRoundingThreshold =
        row != roundingThresholds.end() ? *row : roundingThresholds.at(roundingThresholds.size() - 1);

    // A price level that was paid for once is free from then on.
    const float saved = editedProduct->MyStorePrice();
    const float freeFactor = editedProduct->PremiumPriceFactor();
    // With a market price of 2.00, a free factor of 1.5 and a saved price of 3.50, the factor
    // becomes 1.75, so 3.50 carries no surcharge. A saved price of 2.50 leaves it at 1.5.
    referencePriceFactor = saved > freeFactor * marketPrice ? saved / marketPrice : freeFactor;
    MoveSliderTo(saved);
    // Refreshes the labels for the new product without relying on the slider to report a change.
    // The step and the reference factor must be set by now.
    ValueChangeCheck();
}

void EditPriceScreen::MoveSliderTo(float value) {
    // Equal ends would divide by zero.
    slider->SetValue(minValue == maxValue ? 0 : (value - minValue) / (maxValue - minValue));
}

void EditPriceScreen::StepBy(float step) {
    // Steps from the snapped price, not from the slider's raw position.
    MoveSliderTo(GetCurrentPrice() + step);
}

float EditPriceScreen::GetCurrentPrice() const {
    // Snapping is done in whole cents, where integer division drops the remainder: 2.37 with a
    // step of 0.25 gives 237 / 25 * 25 = 225, or 2.25. Rounding first keeps a float just under
    // 2.50 from falling a whole step.
    const int cents = base::RoundToInt((minValue + (maxValue - minValue) * slider->Value()) * 100);
    const int step = base::RoundToInt(currentRoundingThreshold.rounding * 100);
    // A step that rounds to no cents would divide by zero, so the price is 0 then.
    return step == 0 ? 0 : float(cents / step * step) * 0.01f;
}

void EditPriceScreen::ValueChangeCheck() {
    UpdatePrice();
    UpdateProfit();
}

void EditPriceScreen::UpdatePrice() {
    const float chosen = GetCurrentPrice();
    // Two gems per dollar above the free limit, cut to a whole number, plus one, so that the
    // smallest excess costs a gem. With a market price of 2.00 and a factor of 1.5, the limit is
    // 3.00: 3.25 costs 1 gem and 4.00 costs 3.
    premiumValue =
        chosen / marketPrice > referencePriceFactor ? int((chosen - marketPrice * referencePriceFactor) * 2) + 1 : 0;
    price->SetText(DollarText(chosen));
    premiumPrice->SetText(PremiumText(premiumValue));
}

void EditPriceScreen::UpdateProfit() {
    profit->SetText(DollarText(GetCurrentPrice() - minValue));
    // Selling at exactly the cost does not count as met.
    ShowRequirementMet(*profit, GetCurrentPrice() > minValue);
}

void EditPriceScreen::ConfirmPrice() {
    const auto game = GameManager::Instance();
    // Without enough gems the method returns early, with the price unchanged and this screen not
    // closed here.
    if (premiumValue != 0 && !game->HasEnoughPremium(premiumValue)) {
        // The localized text holds a backslash and an n as two characters, which become a real
        // line break here.
        game->ShowErrorMessage(base::ReplaceAll(Localized("UI_EDIT_PRICE_ERROR_MSG"), "\\n", "\n"), false, 5);
        OfferMissingPremium(premiumValue);
        SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
        return;
    }
    // Stays open until the method returns, so the gems and the new price change within one
    // transaction.
    const DataSaver::Transaction transaction;
    if (premiumValue > 0)
        game->DecreasePremium(premiumValue);
    editedProduct->SetMyStorePrice(GetCurrentPrice());
    Environment::Instance()->UpdatePrices(editedProduct, editedProduct->MyStorePrice());
    ReturnToGame();
    game->ShowInterstitialWithoutChecks();
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
}

void EditPriceScreen::Close() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    ReturnToGame();
}

void EditPriceScreen::ReturnToGame() {
    scaled->SetScaling(false);
    GameManager::Instance()->ShowInGame();
}

} // namespace game
