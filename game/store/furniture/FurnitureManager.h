#pragma once

#include "game/core/Enums.h"
#include "game/core/Singleton.h"

namespace game {

class CardboxFurniture;
class CardboxGeneral;
class Furniture;
class FurnitureData;

/// Holds the furniture catalogue, and takes a piece from its box to its place and back.
class FurnitureManager : public Singleton<FurnitureManager> {
public:
    static constexpr float SellFurnitureCardboxPriceMultiplier = 0.75f;

    static void Describe(base::TypeBuilder<FurnitureManager>& type);

    /// A piece was put down; true when it came out of a box.
    Event<Ref<Furniture>, bool> OnNewFurniturePlaced;

    const std::vector<std::shared_ptr<FurnitureData>>& AllFurnitureData() const { return allFurnitureData; }
    /// The part of the catalogue that is, or is not, decoration.
    std::vector<std::shared_ptr<FurnitureData>> GetCatalogue(bool decorations) const;
    /// None for an unknown id.
    std::shared_ptr<FurnitureData> GetFurnitureDataById(int id) const;
    /// The first entry that stores that type, or with reverse the last; none when there is none.
    std::shared_ptr<FurnitureData> GetFurnitureByType(StorageType type, bool reverse) const;

    /// Restores the saved cupboards and decorations.
    void SpawnInitialFurniture();

    /// The piece jumps out ahead of the player and starts moving. The box is kept until it is placed or packed.
    Ref<SceneObject> SpawnFurnitureForPlacement(const std::shared_ptr<FurnitureData>& data, Vec3 boxPosition,
                                                Ref<CardboxGeneral> box);
    /// The piece being moved, or none.
    Ref<Furniture> SpawnedFurniture() const { return spawnedFurniture; }
    void SetFurnitureMoving(Ref<Furniture> piece, bool isNew);
    void EndDragging(Ref<Furniture> piece);
    /// Puts the piece back in a box, in the player's hands.
    void PackDraggedFurniture(Ref<Furniture> piece);

    static int SellFurnitureCardboxPricePercent();
    /// Whole dollars.
    static int GetRefund(const FurnitureData& data);
    /// False, and nothing changes, unless the player still carries that box.
    bool SellCurrentGrabbedFurnitureCardbox(Ref<CardboxFurniture> box);

private:
    void RestoreCupboards();
    void RestoreDecorations();
    Routine StartMovingWhenLanded(Ref<Furniture> piece);

    std::vector<std::shared_ptr<FurnitureData>> allFurnitureData;
    float forwardDifference = 1.2f; ///< Metres ahead of the player where a new piece lands.

    Ref<CardboxGeneral> currentCardbox;
    Ref<Furniture> spawnedFurniture;
    bool hasNewFurniture = false;
};

} // namespace game
