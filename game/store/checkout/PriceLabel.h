#pragma once

#include "game/store/interaction/Interactable.h"

namespace engine {
class Collider;
class MeshRenderer;
class WorldText;
struct Material;
} // namespace engine

namespace game {

class Shelf;

/// The tag on a shelf's edge. Tapping it opens the price editor.
class PriceLabel : public Interactable {
public:
    static void Describe(TypeBuilder<PriceLabel>& type);

    void Init(Ref<Shelf> shelf) { currentShelf = shelf; }
    /// Shows a dash in place of a price that no customer would pay.
    void UpdatePrice(float value, bool notAcceptable);
    void SetColliderEnabled(bool enabled);

    void OnInteractionAction(InteractionSystem& system) override;

private:
    Ref<engine::WorldText> price;
    Ref<engine::Collider> collider;
    Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> standardMat;
    std::shared_ptr<engine::Material> noPriceMat;

    Ref<Shelf> currentShelf;
};

} // namespace game
