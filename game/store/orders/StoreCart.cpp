/*
 * Gathers products into lines, one for each product, in the order they were first added.
 * Confirming hands those same entries to the orders manager, which gives them their delivery
 * times.
 */
#include "game/store/orders/StoreCart.h"

#include "game/core/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"

namespace game {

std::shared_ptr<CartEntry> StoreCart::FindEntry(const std::shared_ptr<GeneralProduct>& product) const {
    // Matches by pointer, so two product objects with equal ids would get separate lines.
    const auto found = std::ranges::find(entries, product, &CartEntry::Product);
    return found != entries.end() ? *found : nullptr;
}

void StoreCart::AddToCart(const std::shared_ptr<GeneralProduct>& product, int amount) {
    if (const auto line = FindEntry(product))
        line->Increase(amount);
    else
        entries.push_back(std::make_shared<CartEntry>(product, amount));
}

void StoreCart::RemoveFromCart(const std::shared_ptr<GeneralProduct>& product, int amount) {
    const auto line = FindEntry(product);
    if (!line)
        return;
    line->Decrease(amount);
    // Removing too many drops the line: 2 boxes less 5 leaves -3, which would otherwise lower the
    // cart's price and count.
    if (line->Amount() <= 0)
        std::erase(entries, line);
}

float StoreCart::GetPrice() const {
    float price = 0;
    for (const auto& line : entries)
        price += line->GetPrice();
    return price;
}

int StoreCart::GetProductsCount() const {
    int boxes = 0;
    for (const auto& line : entries)
        boxes += line->Amount();
    return boxes;
}

void StoreCart::ConfirmNewOrders() {
    // The cart is already empty when AddOrders runs. However many lines it had, it counts as one
    // order.
    OrdersManager::Instance()->AddOrders(std::exchange(entries, {}));
    DataSaver::Instance()->IncreaseOrders(1);
}

} // namespace game
