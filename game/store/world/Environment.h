#pragma once

#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/core/save/ISavable.h"

#include <deque>
#include <map>
#include <unordered_set>

namespace engine {
class Atmosphere;
class PointLight;
class SunLight;
struct Material;
} // namespace engine

namespace game {

class BlotsSpawner;
class CardboxGeneral;
class Furniture;
class GeneralProduct;
class Info3dObject;
class ObjectSpawner;
class PriceLabel;
class ProductData;
class Supermarket;
class TrashSpawner;
struct CardboxRecord;

/// The hub of the store's world. It creates and saves the boxes, restores the dirt and knows every price label.
class Environment : public Singleton<Environment>, public ISavable {
public:
    static void Describe(base::TypeBuilder<Environment>& type);

    /// Raised for each delivered box.
    Event<Ref<CardboxGeneral>> OnCardboxSpawned;

    // Boxes

    /// The product or furniture that a saved box or order names; none when it has left the catalogue.
    static std::shared_ptr<GeneralProduct> FindCatalogueEntry(ProductType type, int id);

    Ref<ObjectSpawner> CardboxSpawner() const { return cardboxSpawner; }
    Ref<CardboxGeneral> SpawnCardbox(const Template& recipe, const std::shared_ptr<GeneralProduct>& product, int count);
    /// None, with an error line, when the record's product has left the catalogue.
    Ref<CardboxGeneral> SpawnCardbox(const CardboxRecord& record);
    /// Delivers one full box; inOrder is its index in the order line. Unless instant, boxes queue up a moment apart.
    void SpawnSingleCardbox(const std::shared_ptr<GeneralProduct>& product, bool instant, int inOrder);
    /// Runs the deliveries with the physics of their instant boxes stepped once at the end, for all of them together,
    /// so that a run that begins with a thousand boxes due sets them down in a moment.
    void DeliverTogether(const std::function<void()>& deliveries);
    void LoadCardboxes();
    void SaveCardboxes(bool force);
    /// Those lying about, then the one the player carries.
    std::vector<Ref<CardboxGeneral>> GetAllCardboxes() const;
    Ref<CardboxGeneral> GetGiftBoxCardbox() const;
    static bool IsSafeCardboxPosition(Vec3 position) { return position.y < 1.5f; }

    // Dirt

    Ref<BlotsSpawner> GetBlotsSpawner() const { return blotsSpawner; }
    Ref<TrashSpawner> GetTrashSpawner() const { return trashSpawner; }
    void LoadBlots();
    void LoadTrash();
    void SaveBlots(bool force);
    void SaveTrash(bool force);
    void CleanAllBlots();
    void CollectAllTrash();

    // Price labels

    Ref<SceneObject> CreatePrice() const { return priceTemplate.Instantiate(); }
    void AddPriceLabel(const std::shared_ptr<ProductData>& product, Ref<PriceLabel> label);
    void RemovePriceLabel(const std::shared_ptr<ProductData>& product, Ref<PriceLabel> label);
    void UpdatePrices(const std::shared_ptr<ProductData>& product, float price);
    void TurnPriceColliders(bool enabled);

    // Things that customers bring

    Ref<SceneObject> CreateCash() const { return cashTemplate.Instantiate(); }
    Ref<SceneObject> CreateCard() const;
    Ref<Info3dObject> CreateInfo(Vec3 position) const;

    // The store

    Ref<Supermarket> GetSupermarket() const { return supermarket; }
    bool IsSupermarketOpen() const;
    void SetSupermarketOpen(bool open);
    Ref<SceneObject> GetDecorationContainer() const { return decorationsContainer; }
    /// Percent, up to the cap.
    float CalculateIncomeBoostFromDecorations() const;
    static bool IsMaximumIncomeBoost(float percent) { return percent >= MaxIncomeBoost; }
    /// Something stands on a shelf, or someone in a queue.
    bool AreMoreProductsToCheckout() const;
    /// The look of a piece that is being moved.
    const std::shared_ptr<engine::Material>& PlacingMaterial(bool canPlace) const {
        return canPlace ? placingFurnitureMaterial : placingFailFurnitureMaterial;
    }

    Ref<engine::SunLight> MainLight() const { return mainLight; }
    Ref<engine::PointLight> ShopPointLight() const { return shopPointLight; }
    Ref<engine::Atmosphere> Skybox() const { return skybox; }

    /// Drops the boxes still waiting, then puts the cupboards and the boxes into the save.
    void SaveData(bool force) override;

    void OnCreated() override;
    void OnStarted() override;

private:
    static constexpr float MaxIncomeBoost = 8;

    /// A box that is paid for, but has not dropped yet.
    struct WaitingBox {
        std::shared_ptr<GeneralProduct> product;
        int inOrder = 0;
        double due = 0; ///< Game time.
    };

    void OnUpdate() override;
    void OnDataLoaded();
    void OnFurniturePlaced(Ref<Furniture> piece, bool isNew);
    void Deliver(const std::shared_ptr<GeneralProduct>& product, float shift);
    void DeliverWaitingBox();

    Ref<Supermarket> supermarket;
    Ref<ObjectSpawner> cardboxSpawner;
    Ref<BlotsSpawner> blotsSpawner;
    Ref<TrashSpawner> trashSpawner;
    Ref<SceneObject> decorationsContainer; ///< Decorations are saved by their index in it, so it holds nothing else.
    std::vector<Ref<SceneObject>> crossPromoStands;
    Template priceTemplate;
    Template cashTemplate;
    std::vector<Template> cardTemplates;
    Template infoTemplate;
    std::shared_ptr<engine::Material> placingFurnitureMaterial;
    std::shared_ptr<engine::Material> placingFailFurnitureMaterial;
    Ref<engine::SunLight> mainLight;
    Ref<engine::PointLight> shopPointLight;
    Ref<engine::Atmosphere> skybox;
    float cardoxMinSpawnTimeout = 0.1f; ///< Seconds between the boxes of a delivery.

    double lastCardboxSpawnTime = 0;
    bool deliveringTogether = false;
    bool mustSettleTogether = false; ///< An instant box came in while delivering together.
    /// The boxes delivered together that are still where they came in, before they fall together.
    std::unordered_set<const CardboxGeneral*> fallingTogether;
    std::deque<WaitingBox> waitingBoxes;
    /// The saved boxes while the start puts them back; those from `restored` on are not back yet.
    std::vector<std::shared_ptr<CardboxRecord>> restoring;
    std::size_t restored = 0;
    std::map<const ProductData*, std::vector<Ref<PriceLabel>>> priceLabels;
    bool priceCollidersOn = true;
};

} // namespace game
