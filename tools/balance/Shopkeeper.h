#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"
#include "tools/drive/driver/Driver.h"

#include <optional>
#include <random>

namespace game {

class CardboxGeneral;
class Checkout;
class FurnitureData;
class GeneralProduct;
class IBuyable;
class ProductData;
class Shelf;
class Supermarket;

/// A sensible player without videos, purchases or gems. It reads the game's state where a person would look, but acts
/// only by fingers and keys. It starts after the tutorial, with the money and furniture of a new game.
class Shopkeeper : private drive::Driver {
public:
    /// Amounts are dollars.
    struct Day {
        double minutes = 0; ///< Of real time.
        int customers = 0;
        float takings = 0;
        float profit = 0; ///< Takings less the cost of goods sold or lost, cleaning and rent.
        float money = 0;
        int level = 0;
        std::vector<std::string> bought;
        std::string goal;
    };

    Shopkeeper(const std::string& dataFolder, std::uint64_t seed);
    ~Shopkeeper() override { Kill(); }

    /// Up to the next morning. Throws when the day does not end, or the game logs an error.
    Day PlayDay();

private:
    static Supermarket& Building();
    static Checkout& Counter();
    static float Money();

    void OnStarting() override;
    void AwaitStart();
    void DoNextJob();
    /// After a job went wrong: from being stuck on the way, or anything else.
    void Recover(bool stuck);
    /// What keeps the day from ending.
    static std::string WhoIsStillIn();
    void DismissWindows();
    void OpenStore();
    void EndDay();
    void Press(ActionType button);
    void Touch(Vec3 point);
    void Stand(Vec3 place, Vec3 direction);

    // The till

    static bool IsCustomerWaiting();
    void Serve();
    void EnterRegister();
    void LeaveRegister();
    void TouchOnScreen(const SceneObject& object);
    void TakeCard();
    void GiveChange();

    // Boxes and shelves

    static std::vector<Ref<Shelf>> ShelvesFor(StorageType type);
    static Ref<Shelf> FindRoom(const CardboxGeneral& box);
    static Ref<CardboxGeneral> FindBoxToUnpack();
    static std::optional<Vec3> FindFloorSpace();
    void Unpack(Ref<CardboxGeneral> box);
    void Fill(Ref<Shelf> shelf, Ref<CardboxGeneral> box);
    void SetPrice(const ProductData& product);
    void SetUpFurniture();
    void PutBoxAway();

    // The computer

    static int UnitsOwned(const GeneralProduct& product);
    /// At what it cost.
    static float StockValue();
    static std::vector<std::shared_ptr<GeneralProduct>> ShoppingList();
    static std::shared_ptr<IBuyable> NextGoal();
    static std::string NameOf(const IBuyable& goal);
    static bool CanReach(const IBuyable& goal);
    static bool NeedsCleaning();
    bool ShouldVisitComputer() const;
    void UseComputer();
    void Invest(const std::shared_ptr<IBuyable>& goal);
    void AddToCart(std::string_view page, const std::shared_ptr<GeneralProduct>& item);

    Day today;
    std::string firstError;
    std::mt19937_64 random;
};

} // namespace game
