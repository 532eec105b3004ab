#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/world/Environment.h"
#include "game/store/world/ObjectSpawner.h"

namespace game {
namespace {

using engine::Physics;

/// Metres. The boxes of a long order line start again from the left after this.
constexpr float DeliveryRowLength = 20;
/// Metres kept between the end of the row and the barrier at the end of the pavement, for the places round the drop
/// point that a box may be moved to.
constexpr float RowEndRoom = 2;

/// Metres of the row that the pavement has room for to the right of the drop point: a box set down beyond the barrier
/// at its end would be out of the player's reach, and one set on top of the barrier would fall off the world.
float DeliveryRow(Vec3 start) {
    const auto barrier = Physics::Raycast({start, Vec3::Right}, DeliveryRowLength + RowEndRoom,
                                          engine::LayerMask::Of({layers::Barrier}));
    return barrier ? std::max(barrier->distance - RowEndRoom, 0.1f) : DeliveryRowLength;
}

/// Metres to the right of the drop point for the box with that index in its order line.
float DeliveryShift(float row, int inOrder, float spacing = 0.1f) {
    return std::fmod(static_cast<float>(inOrder) * spacing, row);
}

/// Physics steps that bring boxes delivered at once to the ground.
constexpr int InstantSteps = 30;

/// Metres left between the boxes of a delivery.
constexpr float DeliveryGap = 0.08f;
/// Places tried on each side of the drop point, along the pavement and across it.
constexpr int DeliveryReachAlong = 3, DeliveryReachAcross = 2;
/// Metres across the pavement from the middle of the delivery area to the far side of any box set down there. Further
/// out, a box would stand in the passers-by's way.
constexpr float DeliveryHalfDepth = 1.2f;
/// Metres of room looked for above a place, where a box delivered before may still be falling.
constexpr float RoomAbove = 3;

/// The upright room of the shape's footprint between two heights.
engine::Shape Column(const engine::Shape& shape, float bottom, float top) {
    return {shape.center.WithY((top + bottom) / 2), shape.rotation, shape.halfSize.WithY((top - bottom) / 2), false};
}

/// Whether the ground is below the shape, and nothing else stands anywhere below it, down to the ground, in it or above
/// it. A trigger counts too: a box set down on the warehouse pallet would be stored away.
bool IsFreeColumn(const engine::Shape& shape, const SceneObject& self) {
    bool ground = false;
    for (const Ref<engine::Collider>& other :
         Physics::Overlap(Column(shape, -0.05f, shape.WorldBounds().max.y + RoomAbove))) {
        if (other->Object().Layer() == layers::Floor)
            ground = true;
        else if (!other->Object().IsWithin(self) && other->WorldBounds().max.y > 0.02f)
            return false;
    }
    return ground;
}

/// Lifts the box onto whatever stands where it came in.
void StackOnTop(CardboxGeneral& box, const engine::Shape& shape) {
    constexpr float Reach = 50;
    const Bounds bounds = shape.WorldBounds();
    float top = bounds.min.y;
    for (const Ref<engine::Collider>& other : Physics::Overlap(Column(shape, bounds.min.y, bounds.min.y + Reach))) {
        const int layer = other->Object().Layer();
        if (layer != layers::Floor && layer != layers::Barrier && !other->Object().IsWithin(box.Object()))
            top = std::max(top, other->WorldBounds().max.y + DeliveryGap);
    }
    box.Object().SetPosition(box.Object().Position() + Vec3::Up * (top - bounds.min.y));
}

/// Whether the box stands level and still on the ground or on another box, so that one more can be set square on top.
/// It need not have gone to sleep yet: boxes that come 0.1 s apart would find none that had.
bool CanCarryAnother(const CardboxGeneral& below) {
    constexpr float Level = 0.999f, Still = 0.05f, Touching = 0.02f;
    const Ref<engine::RigidBody> body = below.Object().Get<engine::RigidBody>();
    if (!below.Object().IsActive() || below.IsGone() || !body || body->IsKinematic() ||
        Dot(below.Object().Up(), Vec3::Up) < Level)
        return false;
    if (body->IsResting())
        return true;
    if (body->Velocity().Length() > Still)
        return false;
    const engine::Shape shape = below.Object().Get<engine::Collider>()->WorldShape();
    const float bottom = shape.WorldBounds().min.y;
    for (const Ref<engine::Collider>& other : Physics::Overlap(Column(shape, bottom - Touching, bottom))) {
        if (!other->Object().IsWithin(below.Object()) && !other->IsTrigger())
            return true;
    }
    return false;
}

/// Sets the box square on top of the lowest stack near where it came in, as boxes are stacked by hand, so that the
/// stacks grow evenly and stay in reach. False when there is none.
bool StackSquarely(CardboxGeneral& box, const engine::Shape& shape, const std::vector<Ref<CardboxGeneral>>& lying) {
    const float reach = (shape.WorldBounds().Size().WithY(0).Length() + DeliveryGap) *
                        float(std::max(DeliveryReachAlong, DeliveryReachAcross) + 1);
    const Vec3 ownOffset = shape.center - box.Object().Position();
    const float ownHeight = shape.WorldBounds().Size().y;
    struct Spot {
        float top, distance;
        Vec3 position;
        Quat rotation;
    };
    std::optional<Spot> best;
    for (const Ref<CardboxGeneral>& below : lying) {
        if (!below || below == Ref(box))
            continue;
        const engine::Shape base = below->Object().Get<engine::Collider>()->WorldShape();
        const float top = base.WorldBounds().max.y;
        const float distance = (base.center - shape.center).WithY(0).Length();
        if (distance > reach || (best && std::pair(best->top, best->distance) <= std::pair(top, distance)) ||
            !CanCarryAnother(*below))
            continue;
        const Quat rotation = below->Object().Rotation();
        const Vec3 center = base.center.WithY(top + 0.01f + ownHeight / 2);
        const engine::Shape placed{center, rotation, shape.halfSize, false};
        bool free = true;
        for (const Ref<engine::Collider>& other : Physics::Overlap(Column(placed, top + 0.005f, top + RoomAbove))) {
            if (!other->Object().IsWithin(box.Object()))
                free = false;
        }
        if (!free)
            continue;
        best = Spot{top, distance, center - rotation * (box.Object().Rotation().Inverse() * ownOffset), rotation};
    }
    if (!best)
        return false;
    box.Object().SetPose(best->position, best->rotation);
    return true;
}

/// Moves a delivered box to the nearest place on a grid around where it came in whose ground it has to itself, within
/// the area's depth across the pavement. When the ground all round is taken, as by a long order line, it is stacked on
/// one of the boxes lying there, or else set on top of what stands where it came in.
void SetDownApart(CardboxGeneral& box, Vec3 middle, const std::vector<Ref<CardboxGeneral>>& lying) {
    const engine::Shape shape = box.Object().Get<engine::Collider>()->WorldShape();
    const Vec3 pitch = shape.WorldBounds().Size() + Vec3::One * DeliveryGap;
    std::vector<Vec3> places;
    for (int across = -DeliveryReachAcross; across <= DeliveryReachAcross; ++across) {
        for (int along = -DeliveryReachAlong; along <= DeliveryReachAlong; ++along)
            places.push_back(Vec3::Right * (pitch.x * float(along)) + Vec3::Forward * (pitch.z * float(across)));
    }
    std::ranges::stable_sort(places, {}, &Vec3::SquaredLength);
    for (const Vec3 shift : places) {
        engine::Shape moved = shape;
        moved.center += shift;
        const Bounds bounds = moved.WorldBounds();
        const bool inArea = std::max(middle.z - bounds.min.z, bounds.max.z - middle.z) <= DeliveryHalfDepth;
        if (inArea && IsFreeColumn(moved, box.Object()))
            return box.Object().SetPosition(box.Object().Position() + shift);
    }
    if (!StackSquarely(box, shape, lying))
        StackOnTop(box, shape);
}

/// Whether it stands inside one of those boxes, as boxes that were still on their way when the game was left are saved.
/// Boxes that rest on each other or side by side sink into each other by a few millimetres, and stay where they are.
bool IsInAnotherBox(const CardboxGeneral& box, const std::unordered_set<const CardboxGeneral*>& among) {
    constexpr float Inside = 0.02f; // Metres.
    const engine::Shape shape = box.Object().Get<engine::Collider>()->WorldShape();
    for (const Ref<engine::Collider>& other :
         Physics::Near(shape.WorldBounds(), engine::LayerMask::Of({layers::Interactable}))) {
        const Ref<CardboxGeneral> owner = other->Object().GetInParent<CardboxGeneral>();
        if (!owner || !among.contains(owner.Get()))
            continue;
        if (const std::optional<Vec3> out = engine::Penetration(shape, other->WorldShape());
            out && out->Length() > Inside)
            return true;
    }
    return false;
}

/// Whether something solid is right below the box, so that it stands rather than falls.
bool StandsOnSomething(const CardboxGeneral& box) {
    constexpr float Touching = 0.005f; // Metres.
    const engine::Shape shape = box.Object().Get<engine::Collider>()->WorldShape();
    const float bottom = shape.WorldBounds().min.y;
    for (const Ref<engine::Collider>& other : Physics::Overlap(Column(shape, bottom - Touching, bottom))) {
        if (!other->Object().IsWithin(box.Object()) && !other->IsTrigger())
            return true;
    }
    return false;
}

} // namespace

std::shared_ptr<GeneralProduct> Environment::FindCatalogueEntry(ProductType type, int id) {
    if (type == ProductType::StoreProduct)
        return ProductManager::Instance()->GetProductData(id);
    return FurnitureManager::Instance()->GetFurnitureDataById(id);
}

Ref<CardboxGeneral> Environment::SpawnCardbox(const Template& recipe, const std::shared_ptr<GeneralProduct>& product,
                                              int count) {
    const Ref<CardboxGeneral> box = cardboxSpawner->SpawnObject(recipe)->Get<CardboxGeneral>();
    box->Init(product, count);
    return box;
}

Ref<CardboxGeneral> Environment::SpawnCardbox(const CardboxRecord& record) {
    const auto product = FindCatalogueEntry(record.ProductType, record.ProductTypeId);
    if (!product) {
        LogError("No data found when loading cardbox for product: {}", record.ProductTypeId);
        return {};
    }
    const Ref<CardboxGeneral> box = SpawnCardbox(product->CardboxTemplate(), product, record.ProductsNumber);

    // The box of a piece that is being placed has sunk into the floor, and would fall for ever from there.
    const Vec3 saved = record.Position.WithY(std::max(record.Position.y, 0.0f));
    const bool safe = IsSafeCardboxPosition(saved);
    box->Object().SetPose(safe ? saved : cardboxSpawner->GetSafeAreaPosition(), Quat::Euler(record.Rotation));
    box->SetIsGiftBox(record.IsGiftBox);
    box->Object().Get<engine::RigidBody>()->SetKinematic(record.IsGiftBox);
    // At the start the boxes all settle together once they are back: a long order line's stacks, brought down one by
    // one, each with physics run for all the boxes, took minutes.
    if (!safe && restoring.empty())
        Physics::Simulate(30);
    return box;
}

void Environment::SpawnSingleCardbox(const std::shared_ptr<GeneralProduct>& product, bool instant, int inOrder) {
    if (!instant && Clock::Time() - lastCardboxSpawnTime < cardoxMinSpawnTimeout) {
        lastCardboxSpawnTime += cardoxMinSpawnTimeout;
        waitingBoxes.push_back({product, inOrder, lastCardboxSpawnTime});
        return;
    }
    lastCardboxSpawnTime = Clock::Time();
    Deliver(product, instant ? DeliveryShift(DeliveryRow(cardboxSpawner->SpawnCenter()), inOrder, 0.2f) : 0);
    // Boxes delivered together, each on a place of its own, fall together.
    if (instant && deliveringTogether) {
        mustSettleTogether = true;
        return;
    }
    Physics::Simulate(instant ? InstantSteps : 10);
    mustSettleTogether = false;
}

void Environment::DeliverTogether(const std::function<void()>& deliveries) {
    if (deliveringTogether)
        return deliveries();
    deliveringTogether = true;
    try {
        deliveries();
    } catch (...) {
        deliveringTogether = false;
        fallingTogether.clear();
        throw;
    }
    deliveringTogether = false;
    fallingTogether.clear();
    if (std::exchange(mustSettleTogether, false))
        Physics::Simulate(InstantSteps);
}

void Environment::DeliverWaitingBox() {
    const WaitingBox next = waitingBoxes.front();
    waitingBoxes.pop_front();
    Deliver(next.product, DeliveryShift(DeliveryRow(cardboxSpawner->SpawnCenter()), next.inOrder));
    SaveCardboxes(false);
}

void Environment::Deliver(const std::shared_ptr<GeneralProduct>& product, float shift) {
    const Ref<CardboxGeneral> box = SpawnCardbox(product->CardboxTemplate(), product, product->AmountInBox());
    box->Object().SetPosition(box->Object().Position() + Vec3::Right * shift);
    // Boxes that came in one inside another would burst apart and scatter.
    // Those delivered together with it hang where they came in until they all fall, so none can carry it yet.
    std::vector<Ref<CardboxGeneral>> lying = GetAllCardboxes();
    std::erase_if(lying, [&](const Ref<CardboxGeneral>& each) { return fallingTogether.contains(each.Get()); });
    SetDownApart(*box, cardboxSpawner->SpawnCenter() + Vec3::Right * shift, lying);
    if (deliveringTogether)
        fallingTogether.insert(box.Get());
    OnCardboxSpawned(box);
}

void Environment::LoadCardboxes() {
    // No physics runs while they are put back, so the pallet takes none in then; should anything else save the boxes
    // meanwhile, those still to come are saved as they were.
    restoring = DataSaver::Instance()->LoadCardboxes();
    std::vector<Ref<CardboxGeneral>> back;
    for (restored = 0; restored < restoring.size();) {
        // Counted back before it is, so that a save in the midst of it has it once.
        if (const Ref<CardboxGeneral> box = SpawnCardbox(*restoring[restored++]))
            back.push_back(box);
    }
    restoring.clear();
    restored = 0;
    // One that came back inside a box already back is the one set apart.
    std::unordered_set<const CardboxGeneral*> before;
    for (const Ref<CardboxGeneral>& box : back) {
        if (!box)
            continue;
        if (IsInAnotherBox(*box, before))
            SetDownApart(*box, box->Object().Position(), {});
        before.insert(box.Get());
    }
    // A box saved standing on something stays there, as it was, until something touches it. Thousands of boxes, all
    // awake and each sunk a little into what it stands on, would take seconds of physics to come to rest again.
    for (const Ref<CardboxGeneral>& box : back) {
        if (box && StandsOnSomething(*box))
            box->Object().Get<engine::RigidBody>()->Rest();
    }
    Physics::Simulate(50);
}

void Environment::SaveCardboxes(bool force) {
    Records<CardboxRecord> undelivered;
    const float row = DeliveryRow(cardboxSpawner->SpawnCenter());
    for (const WaitingBox& box : waitingBoxes) {
        const ProductType type =
            std::dynamic_pointer_cast<FurnitureData>(box.product) ? ProductType::Furniture : ProductType::StoreProduct;
        const Vec3 drop = cardboxSpawner->SpawnCenter() + Vec3::Right * DeliveryShift(row, box.inOrder);
        undelivered.push_back(std::make_shared<CardboxRecord>(
            CardboxRecord{type, box.product->ProductId(), box.product->AmountInBox(), drop, {}, false}));
    }
    undelivered.insert(undelivered.end(), restoring.begin() + std::ptrdiff_t(restored), restoring.end());
    DataSaver::Instance()->SaveCardboxes(GetAllCardboxes(), force, undelivered);
}

std::vector<Ref<CardboxGeneral>> Environment::GetAllCardboxes() const {
    std::vector<Ref<CardboxGeneral>> boxes;
    for (const Ref<SceneObject>& child : cardboxSpawner->Object().Children())
        boxes.push_back(child->Get<CardboxGeneral>());
    boxes.push_back(InteractionSystem::Instance()->GetGrabbedCardbox());
    std::erase_if(boxes, [](auto& box) { return !box || !box->Object().IsActive() || box->IsGone(); });
    return boxes;
}

Ref<CardboxGeneral> Environment::GetGiftBoxCardbox() const {
    const std::vector<Ref<CardboxGeneral>> boxes = GetAllCardboxes();
    const auto gift = std::ranges::find_if(boxes, &CardboxGeneral::IsGiftBox);
    return gift != boxes.end() ? *gift : nullptr;
}

} // namespace game
