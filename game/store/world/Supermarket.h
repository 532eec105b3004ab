#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"
#include "game/core/save/ISavable.h"

namespace engine {
class MeshRenderer;
class NavSurface;
class WorldText;
struct Material;
} // namespace engine

namespace game {

class Checkout;
class Cupboard;
class DecorationObject;
class FireSprinklersController;
class Furniture;
class OpenShop;
class ProductData;
class SectionData;
class ShelvesList;
class ShopProduct;

/// The building and what stands in it.
class Supermarket : public Component, public ISavable {
public:
    static void Describe(base::TypeBuilder<Supermarket>& type);

    Event<bool> OnOpenedChanged;
    Event<> OnNewSectionBought;

    /// Customers come only while it is.
    bool IsOpen() const { return opened; }
    void SetOpen(bool open);
    /// Turns the sign as well.
    void Close();
    Ref<OpenShop> OpenBadge() const { return openBadge; }

    const std::vector<std::shared_ptr<SectionData>>& AllSections() const { return allSections; }
    /// Moves the back wall to fit the sections bought: at once, or sliding and followed by a new walking surface.
    void UpdateSize(bool immediate, bool updateNavMesh);
    void UpdateNavmesh();

    // Furniture

    const std::vector<Ref<Cupboard>>& GetCupboards() const { return cupboards; }
    const std::vector<Ref<DecorationObject>>& GetDecorations() const { return decorations; }
    void AddNewFurnitureIfNeeded(Ref<Furniture> piece);
    void RemoveFurniture(Ref<Furniture> piece);
    /// The cupboard with that save index, or none.
    Ref<Cupboard> FindShelfById(int furnitureIndex) const;
    bool HasCupboardOfType(StorageType type) const;

    // Stock

    /// What customers can buy now, each product once.
    std::vector<std::shared_ptr<ProductData>> GetAvailableProducts() const;
    /// The shelf groups that hold anything.
    std::vector<Ref<ShelvesList>> GetFullCupboardParts() const;
    /// False when no shelf has room for it.
    bool PlaceProductOnShelf(Ref<ShopProduct> unit);
    /// What no shelf takes goes to the warehouse.
    void MoveClientBoughtProductsBackToCupboards(const std::vector<Ref<ShopProduct>>& units);
    void MoveProductsBackToCupboardsFromCheckouts();
    /// Customers do not outlast a run: what they had taken and not paid for at the last write goes back beside the
    /// units of its product where there is room, and else as they would have put it back on leaving.
    void ReturnGoodsLeftWithCustomers();
    /// For development: puts a box's worth on the second shelf of the first cupboard.
    void SpawnTestProducts(const std::shared_ptr<ProductData>& product);

    // Checkouts

    const std::vector<Ref<Checkout>>& GetCheckouts() const { return checkouts; }
    /// The one with the shortest queue, wherever the customer stands; none when that queue is full.
    Ref<Checkout> GetBestCheckout(Vec3 position) const;
    void CancelPayments();

    // Looks

    void ChangeWall(const std::shared_ptr<engine::Material>& material, bool areInteriorWalls);
    void ChangeFloor(const std::shared_ptr<engine::Material>& material);
    void ChangeCellings(const std::shared_ptr<engine::Material>& material);
    void ChangeExterior(const std::shared_ptr<engine::Material>& material);
    /// Shows a name that is not saved yet.
    void UpdateShopText(std::string_view text);
    /// Shows the saved name.
    void UpdateShopText();
    void SetLoudspeakersVisibility(bool visible);
    Ref<FireSprinklersController> FireSprinklers() const { return fireSprinklers; }

    void SaveData(bool force) override;
    void OnCreated() override;

private:
    void OnDataLoaded();
    Routine UpdateNavmeshAfter(float seconds);

    Ref<SceneObject> cupboardsParent;
    Ref<SceneObject> checkoutsParent;
    Ref<engine::NavSurface> navMesh;
    std::vector<std::shared_ptr<SectionData>> allSections;
    Ref<SceneObject> movableWall;
    Ref<SceneObject> baseWallPos; ///< The wall's place with no section bought,
    Ref<SceneObject> nextMovePos; ///< and with one.
    Ref<OpenShop> openBadge;
    Ref<FireSprinklersController> fireSprinklers;
    std::vector<Ref<SceneObject>> loudspeakers;
    std::vector<Ref<engine::MeshRenderer>> buildingWalls;
    std::vector<Ref<engine::MeshRenderer>> buildingFloors;
    std::vector<Ref<engine::MeshRenderer>> buildingCellings;
    Ref<engine::MeshRenderer> buildingBillboard;
    Ref<engine::MeshRenderer> buildingExteriorWall;
    Ref<engine::WorldText> shopNameText;

    std::vector<Ref<Cupboard>> cupboards;
    std::vector<Ref<DecorationObject>> decorations;
    std::vector<Ref<Checkout>> checkouts;
    bool opened = false;
};

} // namespace game
