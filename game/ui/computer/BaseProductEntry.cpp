/*
 * Shows one catalogue item with its prices and a box counter, and puts the chosen number of boxes
 * into the cart. Init stores the item and runs UpdateData, which fills in the entry through
 * ShowLocked; a language change takes the same path again. The plus and minus buttons go through
 * Choose, which keeps the counter, the total price and the amount label in step. The virtual steps
 * let a subclass bind other controls or draw other data.
 */
#include "game/ui/computer/BaseProductEntry.h"

#include "base/text/Numbers.h"
#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/store/furniture/DecorationObject.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/world/Environment.h"
#include "game/ui/Wording.h"

namespace game {

void BaseProductEntry::OnCreated() {
    Bind(productName, "name");
    Bind(unitPrice, "unitPrice");
    BindControls();
    // An entry that the filter hides must not keep the old language, so this lasts while it is inactive too.
    LocalizationManager::LanguageDidChanged() += {this, &BaseProductEntry::UpdateData};
}

void BaseProductEntry::BindControls() {
    Bind(productImage, "picture");
    Bind(amountText, "amount");
    Bind(totalPrice, "totalPrice");
    OnClick("plus", this, &BaseProductEntry::OnPlus);
    OnClick("minus", this, &BaseProductEntry::OnMinus);
    OnClick("AddToCartButton", this, &BaseProductEntry::AddToCart);
}

// UpdateData reads the item without a check, so it must not be null.
void BaseProductEntry::Init(std::shared_ptr<GeneralProduct> item) {
    currentProduct = std::move(item);
    UpdateData();
}

void BaseProductEntry::UpdateData() {
    ShowLocked(!currentProduct->IsUnlocked());
    PrepareDecorationElement();
}

// This base version draws nothing for a locked item; an override can give it a look of its own.
void BaseProductEntry::ShowLocked(bool locked) {
    if (!locked)
        UpdateCurrentProductData();
}

void BaseProductEntry::UpdateCurrentProductData() {
    unitPrice->SetText(DollarText(currentProduct->GetPrice(), MoneyForm::Shortest));
    productName->SetText(Localized(currentProduct->GetName()));
    if (productImage)
        productImage->SetPicture(currentProduct->ProductSprite());
    Choose(1);
}

void BaseProductEntry::PrepareDecorationElement() {
    // The cast gives null for a product that is not furniture, so only furniture stored as
    // decoration gets past the check below.
    const auto furniture = std::dynamic_pointer_cast<FurnitureData>(currentProduct);
    if (!furniture || furniture->StorageType() != StorageType::Decoration)
        return;
    const auto environment = Environment::Instance();
    const bool atMaximum = environment->IsMaximumIncomeBoost(environment->CalculateIncomeBoostFromDecorations());
    // The boost is hidden once the decorations in the store have reached the maximum, since one
    // more would add nothing.
    Named<SceneObject>(Object(), "incomeBoost")->SetActive(!atMaximum);
    Named<Label>(Object(), "incomeBoostValue")
        ->SetText(fmt::format("+{}%", base::ToText(DecorationObject::IncomeBoostOf(furniture->ProductTemplate()))));
    Object().Get<Widget>()->SetProperty("accent", Color::Hex(0x378943));
}

void BaseProductEntry::Choose(int boxes) {
    currentAmount = boxes;
    UpdatePrice();
    UpdateAmount();
}

void BaseProductEntry::UpdatePrice() {
    // The total is built on the price of a box, not on the price shown as unitPrice: a box at $12
    // and 3 boxes give $36.
    totalPrice->SetText(DollarText(currentProduct->GetBoxPrice() * float(currentAmount), MoneyForm::Shortest));
}

void BaseProductEntry::UpdateAmount() {
    amountText->SetText(base::ToText(currentAmount));
}

void BaseProductEntry::OnPlus() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    Choose(currentAmount + 1);
}

void BaseProductEntry::OnMinus() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    // The counter stops at 0, one below its starting value: 1 becomes 0, and 0 stays 0.
    Choose(std::max(currentAmount - 1, 0));
}

void BaseProductEntry::AddToCart() {
    LogInfo("Adding to cart! {}", currentAmount);
    ProductManager::Instance()->AddToCart(currentProduct, currentAmount);
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
}

} // namespace game
