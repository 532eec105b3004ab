/*
 * Checks that a spray broken off halfway still uses up the extinguisher's last charge, and that
 * the empty tool cannot be taken again until a charge is added.
 */
#include "engine/scene/Resources.h"
#include "game/core/content/StoreItemsManager.h"
#include "game/store/tools/FireExtinguisher.h"
#include "tests/game/people/PeopleTest.h"

namespace game {

class ToolsTest : public PeopleTest {
protected:
    static const StoreItemData& Item(const char* name) {
        return *engine::Resources::Load<StoreItemData>(std::string("catalogue/items/") + name);
    }
    static int Uses(const char* name) { return StoreItemsManager::Instance()->GetUsagesAmount(Item(name)); }

    void TouchTool(const Tool& tool) {
        program.WalkTo({-4, 0, 2.6f});
        Touch(tool.Object().Position() + Vec3::Up * 0.45f);
        program.StepSeconds(0.5);
    }
};

TEST_F(ToolsTest, TheLastSprayIsChargedWhenCutShortAndLocksTheExtinguisher) {
    const Ref<FireExtinguisher> tool = engine::Scene::FindFirst<FireExtinguisher>();
    // Uses up all but one charge, however many there are at the start, so that the spray below is
    // the last.
    while (Uses("FireExtinguisher") > 1)
        StoreItemsManager::Instance()->Consume(Item("FireExtinguisher"));
    Crates()->SetOnFire();

    TouchTool(*tool);
    Touch(Face(*Crates()->Shelves()[0]));
    EXPECT_FALSE(Crates()->IsBurning());
    Press(ActionType::FINISH);
    EXPECT_EQ(Uses("FireExtinguisher"), 0);
    EXPECT_FALSE(Hands().CurrentGrabbedObject());

    // With no charge left, a touch opens the shop instead of handing over the tool. Adding a
    // single charge unlocks it at once, with no frame stepped in between.
    TouchTool(*tool);
    EXPECT_FALSE(tool->IsGrabbed());
    EXPECT_TRUE(program.Sees("ShopScreen"));
    StoreItemsManager::Instance()->Add(Item("FireExtinguisher"), 1);
    EXPECT_FALSE(tool->IsLocked());
}

} // namespace game
