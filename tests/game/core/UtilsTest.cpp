#include "game/core/Utils.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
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
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(3, 4, 2), 0.5f);
    EXPECT_FLOAT_EQ(Utils::NormalizeValue(1, 4, 2), -0.5f);
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(3725, "hh:mm:ss"), "01:02:05");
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
    EXPECT_NEAR(Dot(world - eye, camera->Object().Forward()), std::abs(eye.z), 0.01f);
    program.Release();
}

} // namespace
} // namespace game
