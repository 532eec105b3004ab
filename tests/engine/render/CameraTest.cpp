/*
 * Checks how a camera maps between world and screen, and how it takes its view from virtual
 * cameras. The virtual camera with the highest priority leads; between equals, the one made later
 * does. A change of leader is a glide over time, except for the first view.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Camera, ScreenPointsHaveYUpAndDepthInMetres) {
    test::Program program;
    Application::SetScreenSize(200, 100);
    const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->fieldOfView = 90;
    camera->Object().SetPose({0, 1, 0}, Quat::Euler(0, 90, 0));

    const Vec3 upperRight{4, 3, -4};
    // The camera looks along +x, so the point is 4 m deep, 4 to the right and 2 up. Half the view
    // there is 8 by 4 m, which gives 100 + 50 and 50 + 25.
    EXPECT_LT(Distance(camera->WorldToScreen(upperRight), {150, 75, 4}), 1e-3f);
    // The point is 6 m away along the ray, the root of 16 + 4 + 16, though its depth is 4.
    EXPECT_LT(Distance(camera->ScreenPointToRay({150, 75}).At(6), upperRight), 1e-3f);
    EXPECT_LT(camera->WorldToViewport({-2, 1, 0}).z, 0);
}

TEST(Camera, GlidesToTheBestVirtualCameraAndBack) {
    test::Program program;
    const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    const Ref<VirtualCamera> eyes = SceneObject::Create("Eyes")->Add<VirtualCamera>();
    eyes->Object().SetPosition({0, 2, 0});
    eyes->fieldOfView = 80;
    program.Step();
    EXPECT_EQ(camera->Object().Position().y, 2) << "the first view is taken at once";

    const Ref<VirtualCamera> closeUp = SceneObject::Create("CloseUp")->Add<VirtualCamera>();
    closeUp->follow = closeUp->lookAt = SceneObject::Create("Worker");
    closeUp->followOffset = {4, 0, 0};
    program.StepSeconds(0.3);
    // About half of the 4 m after 0.3 s; by 0.7 s the glide is over.
    EXPECT_NEAR(camera->Object().Position().x, 2, 0.3f);
    program.StepSeconds(0.4);
    EXPECT_LT(Distance(camera->Object().Forward(), {-1, 0, 0}), 1e-3f);

    eyes->priority = 1;
    program.StepSeconds(0.7);
    EXPECT_EQ(camera->fieldOfView, 80);
}

} // namespace
} // namespace engine
