/*
 * Brings the game to a known state for the stock tests and plays it as a player would, by walking,
 * aiming and tapping. The constructor edits the save and restarts, so each test begins from a
 * start that has read those edits. The helpers run frames themselves, and a test can look at the
 * result straight after most of them.
 */
#include "tests/game/stock/StockTest.h"

#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "game/store/furniture/ShelvesList.h"
#include "game/ui/hud/ActionButton.h"

namespace game {

StockTest::StockTest() {
    // The managers are used only once the game is up. EXPECT is used because ASSERT returns from
    // the function, which a constructor does not allow.
    EXPECT_TRUE(program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }));
    Save().SetTutorialStep(1000);
    Save().IncreaseGameRuns();
    // A bonus that has just run out keeps the next offer of one, which would open over the test, a day away.
    Save().SetIncomeBonus(DateTime::Now(), 0);
    for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes())
        box->Object().Destroy();
    Restart();
}

void StockTest::Restart() {
    program.Restart();
    EXPECT_TRUE(program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }));
    // Gives the world a moment to settle before a test looks at it.
    program.StepSeconds(1);
}

Ref<Cupboard> StockTest::StarterCupboard(StorageType type) {
    // The result is dereferenced unchecked, so ask only for a kind that the starter furniture has.
    return *std::ranges::find(Building().GetCupboards(), type, &Cupboard::GetStoredType);
}

std::vector<ActionType> StockTest::Buttons() {
    std::vector<ActionType> types;
    for (const Ref<ActionButton>& button : engine::Scene::FindAll<ActionButton>()) {
        // Buttons without an action are left out. The order is that of the scene search, and tests
        // compare it.
        if (button->CurrentAction())
            types.push_back(button->CurrentAction()->ActionType());
    }
    return types;
}

int StockTest::Stored(int productId) {
    const auto stock = Save().GetWarehouseProducts();
    const auto found = std::ranges::find(stock, productId, &WarehouseProductRecord::ProductId);
    // A product without a record counts as 0.
    return found != stock.end() ? (*found)->ProductCount : 0;
}

Ref<CardboxGeneral> StockTest::DropBox(const GeneralProduct& contents, int count, Vec3 position) {
    // Whatever is not ProductData is boxed as furniture.
    const auto type = dynamic_cast<const ProductData*>(&contents) ? ProductType::StoreProduct : ProductType::Furniture;
    const Ref<CardboxGeneral> box = World().SpawnCardbox({type, contents.ProductId(), count, position, {}, false});
    program.StepSeconds(0.5);
    return box;
}

Ref<CardboxGeneral> StockTest::HoldBox(const std::shared_ptr<GeneralProduct>& contents) {
    const Ref<CardboxGeneral> box =
        World().SpawnCardbox(contents->CardboxTemplate(), contents, contents->AmountInBox());
    box->Grab(true);
    program.Step();
    return box;
}

void StockTest::Press(ActionType type) {
    // Lets the buttons catch up with the latest aim.
    program.Step(2);
    const auto where = [type]() -> std::optional<Vec2> {
        for (const Ref<ActionButton>& button : engine::Scene::FindAll<ActionButton>()) {
            if (button->CurrentAction()->ActionType() == type)
                return button->Object().Get<engine::Widget>()->ScreenRect().Center();
        }
        return std::nullopt;
    };
    if (const auto seen = where())
        program.Reach(*seen);
    // Looked up again after reaching, so the tap goes to where the button is now. If it is gone,
    // the exception ends the test.
    const auto place = where();
    if (!place)
        throw std::runtime_error("There is no button for " + base::NameOf(type));
    program.TapAt(*place);
    // It acts when it has sprung back.
    program.StepSeconds(0.2);
}

void StockTest::Touch(Vec3 point, double holdSeconds) {
    program.AimAt(point);
    // Aiming brings the point to the middle of the screen, so the tap goes there.
    const Vec2 middle = Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2;
    program.Reach(middle);
    program.TapAt(middle, holdSeconds);
}

Vec3 StockTest::Face(const Shelf& shelf) {
    const Ref<SceneObject> place = shelf.Object().GetInParent<ShelvesList>()->ClientPosition();
    program.WalkTo(place->Position() - place->Forward() * 0.6f);
    // The offsets are in the shelf's own coordinates, so they hold however the furniture is
    // turned. The point is returned for aiming again.
    const Vec3 edge = shelf.Object().World().Point({0.22f, -0.02f, 0.23f});
    program.AimAt(edge);
    return edge;
}

void StockTest::Stand(Vec3 place, Vec3 direction) {
    program.WalkTo(place, 0.1f);
    // Measured from the camera and not from the feet, so a horizontal direction gives a level
    // look.
    program.AimAt(engine::Camera::Main()->Object().Position() + direction * 50);
}

Ref<Furniture> StockTest::Unpack(int furnitureId) {
    HoldBox(Piece(furnitureId));
    Press(ActionType::OPEN);
    program.StepSeconds(1);
    return FurnitureManager::Instance()->SpawnedFurniture();
}

} // namespace game
