#pragma once

#include "game/core/Enums.h"
#include "game/store/interaction/GrabbedObject.h"
#include "game/store/interaction/Interfaces.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
} // namespace engine

namespace game {

class GeneralProduct;

/// A box that a delivery arrives in.
class CardboxGeneral : public GrabbedObject, public IOpenable, public ITrashable {
public:
    static void Describe(base::TypeBuilder<CardboxGeneral>& type);

    /// Fills a fresh box. Called once.
    virtual void Init(const std::shared_ptr<GeneralProduct>& product, int count);

    virtual ProductType GetProductType() const { return ProductType::StoreProduct; }
    virtual std::shared_ptr<GeneralProduct> GetProductData() const { return nullptr; }
    virtual int GetProductsNumber() const { return 0; }
    bool HasProducts() const { return GetProductsNumber() > 0; }
    /// Where the units stand.
    const std::vector<Ref<SceneObject>>& Spots() const { return spots; }

    /// It has to be claimed before it can be picked up.
    bool IsGiftBox() const { return giftBox; }
    void SetIsGiftBox(bool value) { giftBox = value; }

    void Open() override;
    void Close() override;
    bool IsOpened() const override { return !closed; }

    bool CanBeTrashed(bool ignoreGrabbed) const override;
    void TrashIt(Ref<SceneObject> trashPoint) override;
    /// Shrinks the box to nothing and destroys it. From this call on it cannot be touched and is not saved.
    void Vanish(float seconds);
    bool IsGone() const { return vanishing || IsBeingDestroyed(); }

    void StoreScale() { defaultScale = Object().LocalScale(); }
    void RestoreScale();

    Actions GetAvailableActions(InteractionSystem& system) override;

protected:
    /// Prints the product on the sides.
    void ShowContents(const GeneralProduct& product);
    /// Whether the lid is still moving.
    bool IsLidMoving() const;

private:
    bool isOpenable = true; ///< A box that is not has no lid: it is always open.
    Ref<engine::ClipPlayer> animation;
    std::vector<Ref<SceneObject>> spots;
    std::vector<Ref<engine::SpriteRenderer>> pictures;

    Vec3 defaultScale = Vec3::One;
    bool closed = true;
    bool giftBox = false;
    bool vanishing = false;
};

} // namespace game
