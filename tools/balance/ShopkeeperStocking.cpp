#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/Layers.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/furniture/ShelvesList.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "tools/balance/Shopkeeper.h"

namespace game {
namespace {

constexpr auto Obstacles = engine::LayerMask::Of({layers::Furniture, layers::Interactable, layers::Wall});

Ref<CardboxGeneral> Carried() {
    return InteractionSystem::Instance()->GetGrabbedCardbox();
}

/// A direction to look at the place in, from somewhere that far off where there is room to stand.
Vec3 FindApproach(Vec3 place, float distance) {
    for (const float yaw : {0.0f, -30.0f, 30.0f, -50.0f, 50.0f, -65.0f, 65.0f}) {
        const Vec3 direction = Quat::Euler(0, yaw, 0) * Vec3::Forward;
        if (engine::Physics::OverlapSphere(place - direction * distance + Vec3::Up * 0.6f, 0.45f, Obstacles).empty())
            return direction;
    }
    return Vec3::Forward;
}

} // namespace

std::vector<Ref<Shelf>> Shopkeeper::ShelvesFor(StorageType type) {
    std::vector<Ref<Shelf>> shelves;
    for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
        if (cupboard->GetStoredType() == type)
            std::ranges::copy(cupboard->Shelves(), std::back_inserter(shelves));
    }
    return shelves;
}

Ref<Shelf> Shopkeeper::FindRoom(const CardboxGeneral& box) {
    const auto product = std::dynamic_pointer_cast<ProductData>(box.GetProductData());
    Ref<Shelf> empty;
    // One shelf for each product, topped up when it is half empty.
    for (const Ref<Shelf>& shelf : ShelvesFor(product->StorageType())) {
        if (shelf->CurrentProductData() == product)
            return 2 * std::ssize(shelf->Products()) <= product->AmountInBox() ? shelf : nullptr;
        if (!empty && !shelf->HasProducts())
            empty = shelf;
    }
    return empty;
}

Ref<CardboxGeneral> Shopkeeper::FindBoxToUnpack() {
    for (const Ref<CardboxGeneral>& box : Environment::Instance()->GetAllCardboxes()) {
        if (box->IsGiftBox() || !box->HasProducts())
            continue;
        if (box->GetProductType() == ProductType::Furniture ? FindFloorSpace().has_value() : bool(FindRoom(*box)))
            return box;
    }
    return {};
}

std::optional<Vec3> Shopkeeper::FindFloorSpace() {
    // Rows across the store that leave the queue's aisle free. The first place, behind the queue, keeps a wide piece
    // well clear of the produce crates that a new store has: an aisle a body wide between them fills with customers
    // from both ends, and whoever stands in it is walled in.
    std::vector<Vec3> places{{0.4f, 0, 4.2f}};
    for (int row = 0; row <= DataSaver::Instance()->GetStoreEnlargements(); ++row) {
        for (const float x : {-4.75f, -2.4f, 0.0f, 4.75f})
            places.push_back({x, 0, 7.25f + 3 * static_cast<float>(row)});
    }
    for (const Vec3 place : places) {
        const auto standsThere = [&](auto& cupboard) { return Distance(cupboard->Object().Position(), place) < 1.5f; };
        if (std::ranges::none_of(Building().GetCupboards(), standsThere))
            return place;
    }
    return {};
}

void Shopkeeper::Unpack(Ref<CardboxGeneral> wanted) {
    LeaveRegister();
    WalkTo(wanted->Object(), 1.6f);
    Touch(wanted->Object().World().Point({0, 0.12f, 0}));
    // Another box may have lain in front of it.
    const Ref<CardboxGeneral> box = Carried();
    if (!box)
        throw base::InvalidOperationError("The box cannot be picked up.");

    if (box->GetProductType() == ProductType::Furniture) {
        Stand({0, 0, 1}, Vec3::Forward);
        Press(ActionType::OPEN);
        StepSeconds(1);
        Press(ActionType::ROTATE_RIGHT);
        Press(ActionType::ROTATE_RIGHT);
    } else if (const Ref<Shelf> shelf = box->HasProducts() ? FindRoom(*box) : nullptr) {
        Fill(shelf, box);
    }
}

void Shopkeeper::Fill(Ref<Shelf> shelf, Ref<CardboxGeneral> box) {
    const auto product = std::dynamic_pointer_cast<ProductData>(box->GetProductData());
    const Ref<SceneObject> place = shelf->Object().GetInParent<ShelvesList>()->ClientPosition();
    WalkTo(place->Position() - place->Forward() * 0.6f, 0.4f);
    if (!box->IsOpened())
        Press(ActionType::OPEN);
    AimAt(shelf->Object().World().Point({0.1f, -0.02f, shelf->Surface().y / 2 + 0.02f}));
    while (box->HasProducts() && shelf->GetNextSpot(*product)) {
        if (InteractionSystem::Instance()->GetCurrentShelf() != shelf)
            throw base::InvalidOperationError("The shelf cannot be aimed at.");
        const int left = box->GetProductsNumber();
        Press(ActionType::PLACE);
        // Customers who are sent away put back what they held on any shelf that takes it, this one too.
        if (box->GetProductsNumber() == left)
            throw base::InvalidOperationError("The shelf takes none of it.");
    }
    if (Sees("EditPriceScreen"))
        SetPrice(*product);
}

void Shopkeeper::SetPrice(const ProductData& product) {
    StepSeconds(0.5);
    const base::Rect slider = FindAll("EditPriceScreen/slider").at(0)->Get<engine::Widget>()->ScreenRect();
    const float share =
        base::InverseLerp(product.GetPrice(), product.MaxPriceFactor() * product.MarketPrice(), product.MarketPrice());
    TapAt({slider.position.x + slider.size.x * share, slider.Center().y});
    // Anything much above the market price costs gems.
    while (!TextOf("EditPriceScreen/premiumPrice").ends_with(" 0"))
        Tap("EditPriceScreen/minus");
    Tap("EditPriceScreen/confirm");
    StepSeconds(0.5);
}

void Shopkeeper::SetUpFurniture() {
    const Ref<Furniture> piece = InteractionSystem::Instance()->CurrentGrabbedObject().As<Furniture>();
    const float reach = (piece->Object().Position() - engine::Camera::Main()->Object().Position()).WithY(0).Length();
    const Vec3 place = FindFloorSpace().value();
    const Vec3 direction = FindApproach(place, reach);
    Stand(place - direction * reach, direction);
    StepSeconds(0.4);
    if (piece->CanPlace())
        return Press(ActionType::PLACE);
    // Walking over the place kicks aside a box that lies there.
    HoldKey("w", 0.7);
}

void Shopkeeper::PutBoxAway() {
    if (Carried()->HasProducts()) {
        // What is left waits on the floor by the desk.
        Stand({-1.6f, 0, 1.8f}, Vec3{-1, -0.9f, 0.1f}.Normalized());
        return Press(ActionType::THROW);
    }
    WalkTo({0.6f, 0, -2}, 0.5f);
    Touch(engine::Scene::Find("TrashBin")->Position() + Vec3::Up * 0.6f);
    if (Carried())
        throw base::InvalidOperationError("The bin does not take the box.");
}

} // namespace game
