#pragma once

#include "engine/tween/Tween.h"
#include "game/core/save/ISavable.h"
#include "game/store/interaction/GrabbedObject.h"

#include <optional>

namespace engine {
class Collider;
class MeshRenderer;
struct Material;
} // namespace engine

namespace game {

class FurnitureData;
class MaterialSaver;

/// A piece that the player sets up in the store. While it is moved it slides over the floor ahead of the player, in a
/// colour that says whether it may be put down.
class Furniture : public GrabbedObject, public ISavable {
public:
    static void Describe(base::TypeBuilder<Furniture>& type);

    /// A cupboard's save index or a decoration's catalogue id; -1 until it is first saved.
    int FurnitureId() const { return furnitureId; }
    void SetFurnitureId(int value) { furnitureId = value; }
    const std::shared_ptr<FurnitureData>& GetFurnitureData() const { return furnitureData; }
    void SetFurnitureData(std::shared_ptr<FurnitureData> value) { furnitureData = std::move(value); }

    /// With anywhere, it need not stand between the store's walls.
    void StartMoving(bool isNew, bool anywhere);
    virtual void ShowForPlacing();
    /// Wears the placing colours and hints alone, so that a new piece looks placeable while it jumps out of its box.
    void ShowPlacingLook();
    virtual void SetOnPlace();
    bool CanPlace() const { return canPlace; }
    bool CheckInsideShop() const;
    void SaveData(bool /*force*/) override {}

    void OnInteractionAction(InteractionSystem&) override { StartMoving(false, false); }
    /// Only with empty hands.
    bool SupportsLongClick() override;
    Actions GetAvailableActions(InteractionSystem& system) override;
    void PerformAction(ActionType type) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    virtual bool CanBePacked() const { return false; }

    void OnFixedUpdate() override;
    bool IsInSight() const;
    void SetCanPlace(bool value);
    void ShowCanPlace();
    void ChangeMaterial(const std::shared_ptr<engine::Material>& material);
    void ShowHints(bool shown);
    void EndPreview();
    void Turn(float degrees);

    std::vector<Ref<engine::MeshRenderer>> placingHintRenderers;
    Actions rotateActions;
    std::vector<Vec3> checkVectors{Vec3::Forward, -Vec3::Right, Vec3::Right}; ///< Inside, each of these meets a wall.
    float checkHeight = 1;

    int furnitureId = -1;
    std::shared_ptr<FurnitureData> furnitureData;

    std::vector<Ref<MaterialSaver>> previewed;
    std::vector<Ref<engine::Collider>> solidColliders; ///< Triggers for as long as the piece is moved.
    bool checkingStay = false;
    bool canPlace = true;
    bool canBePlacedAnywhere = false;
    double lastStayTime = 0;
    std::optional<float> newAngle; ///< Where the last turn was headed, so that quick turns add up.
    engine::Tween turning;
};

} // namespace game
