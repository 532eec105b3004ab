/*
 * Answers stock questions for a group of shelves by asking the shelves on every call, so it keeps
 * no count of its own that could go stale. A group without shelves has no products and yields null
 * or an empty list.
 */
#include "game/store/furniture/ShelvesList.h"

#include "game/store/furniture/Shelf.h"

namespace game {

void ShelvesList::Describe(TypeBuilder<ShelvesList>& type) {
    type.Field("shelves", &ShelvesList::shelves).Field("clientPosition", &ShelvesList::clientPosition);
}

bool ShelvesList::HasProducts() const {
    return std::ranges::any_of(shelves, &Shelf::HasProducts);
}

bool ShelvesList::HasProductsToBuy() const {
    return std::ranges::any_of(shelves, &Shelf::HasProductsToBuy);
}

std::vector<std::shared_ptr<ProductData>> ShelvesList::GetAvailableProducts() const {
    std::vector<std::shared_ptr<ProductData>> available;
    for (const Ref<Shelf>& shelf : shelves) {
        // Equality here is of pointers, so two shelves count as one product only when they share
        // the same data object.
        if (shelf->HasProductsToBuy() && std::ranges::count(available, shelf->CurrentProductData()) == 0)
            available.push_back(shelf->CurrentProductData());
    }
    return available;
}

std::shared_ptr<ProductData> ShelvesList::GetFirstProductData() const {
    const auto stocked = std::ranges::find_if(shelves, &Shelf::HasProducts);
    return stocked != shelves.end() ? (*stocked)->CurrentProductData() : nullptr;
}

Ref<ShopProduct> ShelvesList::GetRandomProductToBuy() {
    std::vector<Ref<Shelf>> selling;
    std::ranges::copy_if(shelves, std::back_inserter(selling), &Shelf::HasProductsToBuy);
    // The draw is among shelves, not units: how many units a shelf holds does not enter.
    return selling.empty() ? nullptr : Random::Pick(selling)->RemoveLastProduct();
}

} // namespace game
