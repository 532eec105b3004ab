/*
 * Fills a running game's store through the game's own managers: sections, furniture, shelf goods
 * and boxes. The functions work on the game's singletons, so a game must be up before they are
 * called. Box placing first surveys the free spots on each ground and then fills them layer by
 * layer.
 */
#include "tools/fitout/FitOut.h"

#include "base/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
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
    // With no product of this storage type the shelves stay as they are, and Pick is not given an
    // empty list.
    if (goods.empty())
        return;
    for (const Ref<Shelf>& shelf : cupboard.Shelves()) {
        // Picked anew for each shelf, so two shelves can hold the same product. The price is set
        // on the product itself.
        const auto& product = Random::Pick(goods);
        product->SetMyStorePrice(product->MarketPrice());
        shelf->SpawnInitialProducts(product, product->AmountInBox());
    }
}

int SetDownBoxes(const std::shared_ptr<GeneralProduct>& product, int count) {
    constexpr float Gap = 0.1f, Room = 2.5f;
    Environment& world = *Environment::Instance();
    // One box is always spawned ahead. The first serves to measure the size and is then the first
    // to be placed.
    Ref<CardboxGeneral> box = world.SpawnCardbox(product->CardboxTemplate(), product, product->AmountInBox());
    const engine::Shape shape = box->Object().Get<engine::Collider>()->WorldShape();
    const Vec3 size = shape.WorldBounds().Size();
    // The shape's centre need not be the object's origin. Subtracting this sideways puts the
    // shape, not the origin, in the middle of its spot.
    const Vec3 offset = shape.center - box->Object().Position();

    // The places on the ground with room above them and in nobody's way, not even a trigger's. Their columns do not
    // overlap, so that a box on one leaves the others free.
    const auto places = [&](const Ref<engine::Collider>& ground) {
        std::vector<Vec3> found;
        const Bounds area = ground->WorldBounds();
        // On a floor from 0 to 10, a box 0.5 deep gets its first centre at 0.35 and the next at
        // 0.95.
        for (float z = area.min.z + size.z / 2 + Gap; z < area.max.z; z += size.z + Gap) {
            for (float x = area.min.x + size.x / 2 + Gap; x < area.max.x; x += size.x + Gap) {
                // Reaches from 0.05 below zero height to 2.45 above it, so that it dips into the
                // ground and finds it. Its width equals the grid step.
                const engine::Shape column{
                    {x, Room / 2 - 0.05f, z}, {}, Vec3(size.x + Gap, Room, size.z + Gap) / 2, false};
                bool onGround = false, free = true;
                for (const Ref<engine::Collider>& other : engine::Physics::Overlap(column)) {
                    if (other == ground)
                        onGround = true;
                    else if (!other->Object().IsWithin(box->Object()))
                        free = false;
                }
                if (onGround && free)
                    found.push_back(Vec3(x, 0.001f, z) - offset.WithY(0));
            }
        }
        return found;
    };
    // The store's own floor first, then the pavement in front of it, and then in stacks that stay within reach.
    const Ref<engine::Collider> floor = world.GetSupermarket()->Object().Find("Floor")->Get<engine::Collider>();
    // The spots of all grounds are found before any box is put down, so placed boxes do not count
    // as obstacles and the same spots serve each layer.
    std::vector<std::vector<Vec3>> grounds{places(floor)};
    for (const Ref<engine::Collider>& ground :
         engine::Physics::Near(Bounds{Vec3::One * -1000, Vec3::One * 1000}, engine::LayerMask::Of({layers::Floor}))) {
        if (ground != floor)
            grounds.push_back(places(ground));
    }
    const float step = size.y + 0.01f;
    int placed = 0;
    // Tests the top of the layer, not its bottom. Boxes 0.4 high stand at 0, 0.41, 0.82 and so on,
    // and a layer covers every ground before the next begins.
    for (float height = 0; Environment::IsSafeCardboxPosition(Vec3::Up * (height + step)); height += step) {
        for (const std::vector<Vec3>& ground : grounds) {
            for (const Vec3 place : ground) {
                // Leaves only the innermost loop; the outer ones run on without placing more. A
                // count of 0 places none.
                if (placed == count)
                    break;
                box->Object().SetPosition(place + Vec3::Up * height);
                ++placed;
                box = world.SpawnCardbox(product->CardboxTemplate(), product, product->AmountInBox());
            }
        }
    }
    // The box spawned ahead has no spot, so it goes before the boxes are saved.
    box->Object().Destroy();
    world.SaveCardboxes(false);
    DataSaver::Instance()->SaveData(false);
    return placed;
}

} // namespace fitout
