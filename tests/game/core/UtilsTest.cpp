/*
 * Checks the stateless helpers on plain numbers, and the pointer helpers inside a running game.
 * The pointer tests press a point on the screen first, since the ray, the world position and the
 * test for UI all depend on where the pointer is. Each press is released at the end.
 */
#include "game/core/Utils.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "game/core/Layers.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

TEST(Utils, ALayerMatchesOnlyAMaskThatHoldsIt) {
    const struct {
        int layer;
        engine::LayerMask mask;
        bool matches;
    } cases[] = {
        {5, engine::LayerMask::Of({0, 5}), true}, {5, engine::LayerMask::Of({0}), false},
        {31, engine::LayerMask::All(), true},     {32, engine::LayerMask::All(), false},
        {-1, engine::LayerMask::All(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::CompareLayers(c.layer, c.mask), c.matches) << c.layer;
}

TEST(Utils, ValuesAreNormalisedFromTheMinimumAndDurationsFollowThePattern) {
    // The order is value, maximum, minimum: (3 - 2) / (4 - 2) = 0.5. Below the minimum the result
    // goes negative instead of being clamped.
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(3, 4, 2), 0.5f);
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(1, 4, 2), -0.5f);
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(3725, "hh:mm:ss"), "01:02:05");
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1; the last second has no place in the pattern and
    // is dropped.
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(90'061, "d hh:mm"), "1 01:01");
}

using PointerTest = CoreTest;

TEST_F(PointerTest, ThePointerIsSeenFromThePlayersCamera) {
    Play();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(Utils::GetMainCamera(), camera);

    program.Press({engine::Application::ScreenWidth() / 2.0f, engine::Application::ScreenHeight() / 2.0f});
    program.Step();
    const Vec3 eye = camera->Object().Position();
    const Ray ray = Utils::GetMouseRay();
    EXPECT_LT((ray.origin - eye).Length(), 0.1f);
    EXPECT_GT(Dot(ray.direction, camera->Object().Forward()), 0.999f);
    const Vec3 world = Utils::GetMouseWorldPos();
    // The depth is measured along the view direction and equals the camera's distance from the
    // plane z = 0.
    EXPECT_NEAR(Dot(world - eye, camera->Object().Forward()), std::abs(eye.z), 0.01f);
    program.Release();
}

TEST_F(PointerTest, OnlyPassiveWidgetsLetThePointerThroughAndOnlyWhileTheScreensTakeInput) {
    Play(Veteran());
    const Vec2 point = program.FindAll("ActionsScreen/settings").front()->Get<engine::Widget>()->ScreenRect().Center();
    program.Press(point);
    EXPECT_TRUE(Utils::IsInputOverUI());

    // Every widget under the point changes layer, because a single one left on another layer could
    // still block the pointer.
    for (const Ref<engine::Widget>& hit : engine::Widget::AllAt(point))
        hit->Object().SetLayer(layers::PassiveInterface);
    EXPECT_FALSE(Utils::IsInputOverUI());

    // Guarantees at least one event system for the loop to switch off. With none enabled the
    // pointer counts as over the UI, although the widgets here are still passive.
    engine::SceneObject::Create("Switched-off input")->Add<engine::EventSystem>();
    for (const Ref<engine::EventSystem>& system : engine::Scene::FindAll<engine::EventSystem>())
        system->SetEnabled(false);
    EXPECT_TRUE(Utils::IsInputOverUI());
    program.Release();
}

} // namespace
} // namespace game
