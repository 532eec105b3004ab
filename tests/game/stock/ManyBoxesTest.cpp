#include "game/store/checkout/ShopProduct.h"
#include "game/store/orders/OrdersManager.h"
#include "tests/game/stock/StockTest.h"
#include "tools/fitout/FitOut.h"

#include <filesystem>

namespace game {
namespace {

class ManyBoxes : public StockTest {
protected:
    /// Wherever they are: in boxes, on shelves, in the warehouse and on their way.
    static int Units(int productId) {
        int units = Stored(productId);
        for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes())
            units += box->GetProductData()->ProductId() == productId ? box->GetProductsNumber() : 0;
        for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
            for (const Ref<Shelf>& shelf : cupboard->Shelves())
                units += static_cast<int>(std::ranges::count(shelf->Products(), productId, [](const auto& unit) {
                    return unit->GetProductData()->ProductId();
                }));
        }
        for (const auto& line : OrdersManager::Instance()->Orders()) {
            if (line->Product()->ProductId() == productId)
                units += line->Amount() * line->Product()->AmountInBox();
        }
        return units;
    }
    static Ref<CardboxGeneral> BoxOfApples(Vec3 position) {
        const Ref<CardboxGeneral> box = World().SpawnCardbox(Product(Apples)->CardboxTemplate(), Product(Apples), 12);
        box->Object().SetPosition(position);
        return box;
    }
    void AwaitStart() {
        ASSERT_TRUE(program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }));
    }
};

// The first box is saved on the pallet, which takes it in once the boxes are back and physics runs, and the next out of
// reach, which the start sets down elsewhere: both change what is saved in the frames of the start.
TEST_F(ManyBoxes, AKillAtAnyMomentOfAStartLosesNoGoods) {
    constexpr int Boxes = 60;
    BoxOfApples(engine::Scene::Find("WarehousePallet")->Position() + Vec3::Up * 0.15f);
    BoxOfApples({0, 2, 6});
    ASSERT_EQ(fitout::SetDownBoxes(Product(Apples), Boxes), Boxes);
    program.Kill();
    const std::filesystem::path folder = program.DataFolder(), saved = folder.string() + "-saved";
    std::filesystem::copy(folder, saved, std::filesystem::copy_options::recursive);

    // The start takes some seventy frames, and the boxes come back in one of them.
    for (int frames = 0; frames < 90; frames += 3) {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(saved, folder, std::filesystem::copy_options::recursive);
        program.Start();
        program.Step(frames);
        program.Kill();
        program.Start();
        AwaitStart();
        ASSERT_EQ(Units(Apples), (Boxes + 2) * 12) << "killed " << frames << " frames into the start";
    }
    std::filesystem::remove_all(saved);
}

// Boxes resting on each other sink into each other a little. Taken for boxes saved inside each other and set apart, the
// upper boxes of every stack went onto the roof, and from there, on the next start, into a heap that grew with each.
TEST_F(ManyBoxes, StacksStandWhereTheyWereThroughKillsAndStartsAndAFallingBoxComesDown) {
    constexpr int High = 4;
    const Vec3 stacks[] = {{-3, 0, 3}, {0, 0, 3}, {3, 0, 3}, {-1.5f, 0, -3}, {1.5f, 0, -3}};
    for (const Vec3 ground : stacks) {
        for (int level = 0; level < High; ++level)
            BoxOfApples(ground + Vec3::Up * (0.3f * float(level) + 0.01f));
    }
    program.StepSeconds(3);
    std::vector<Vec3> settled;
    for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes())
        settled.push_back(box->Object().Position());
    ASSERT_GT(std::ranges::max(settled, {}, &Vec3::y).y, 0.7f) << "The stacks stand.";
    // Saved in the air, as when the game is left while a box falls.
    BoxOfApples({4, 1.2f, 6});
    World().SaveCardboxes(false);
    Save().SaveData(false);

    for (int start = 1; start <= 3; ++start) {
        program.Kill();
        program.Start();
        AwaitStart();
        program.StepSeconds(1);
        const std::vector<Ref<CardboxGeneral>> boxes = World().GetAllCardboxes();
        ASSERT_EQ(boxes.size(), settled.size() + 1);
        for (std::size_t index = 0; index < settled.size(); ++index)
            EXPECT_LT((boxes[index]->Object().Position() - settled[index]).Length(), 0.03f)
                << "box " << index << " after start " << start;
        EXPECT_LT(boxes.back()->Object().Position().y, 0.05f) << "after start " << start;
        program.StepSeconds(1);
        Save().IncreaseDollars(1);
    }
}

} // namespace
} // namespace game
