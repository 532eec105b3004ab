#include "tools/fitout/FitOut.h"

#include "base/Errors.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace fitout {

using namespace game;

void BuyEverySection() {
    const std::size_t sections = Environment::Instance()->GetSupermarket()->AllSections().size();
    for (std::size_t section = 0; section < sections; ++section)
        DataSaver::Instance()->IncreaseStoreEnlargements();
}

Ref<Furniture> Place(int furnitureId, Vec3 position, float yaw) {
    const auto data = FurnitureManager::Instance()->GetFurnitureDataById(furnitureId);
    if (!data)
        throw base::Error(fmt::format("The catalogue has no furniture {}.", furnitureId));
    const Ref<Furniture> piece = data->ProductTemplate().Instantiate<Furniture>(position, Quat::Euler(0, yaw, 0));
    piece->SetFurnitureData(data);
    piece->SetOnPlace();
    return piece;
}

void Stock(Cupboard& cupboard) {
    auto goods = ProductManager::Instance()->GetAllProducts();
    std::erase_if(goods, [&](const auto& each) { return each->StorageType() != cupboard.GetStoredType(); });
    if (goods.empty())
        return;
    for (const Ref<Shelf>& shelf : cupboard.Shelves()) {
        const auto& product = Random::Pick(goods);
        product->SetMyStorePrice(product->MarketPrice());
        shelf->SpawnInitialProducts(product, product->AmountInBox());
    }
}

} // namespace fitout
