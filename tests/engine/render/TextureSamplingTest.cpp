#include "engine/render/Camera.h"
#include "engine/render/Offscreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextureSampling, PointSampledPicturesKeepTheirPixelsApart) {
    constexpr int Width = 200, Height = 100;
    test::Program program;
    Application::SetScreenSize(Width, Height);
    Offscreen offscreen;
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Object().SetPosition({0, 0, -2});
    // Two pixels, red and green, stretched over a sprite a metre wide.
    Bitmap pixels = Bitmap::Filled(2, 1, Color::Red);
    pixels.rgba[5] = 255;
    pixels.rgba[4] = 0;
    const auto texture = std::make_shared<Texture>(pixels);
    const auto sprite = SceneObject::Create("Sprite")->Add<SpriteRenderer>();
    sprite->texture = texture;
    sprite->glows = true;

    const auto seen = [&](float x) {
        const Vec3 pixel = camera->WorldToScreen({x, 0, 0});
        return offscreen.Capture(Width, Height).At(int(pixel.x), Height - 1 - int(pixel.y));
    };
    // Smoothed, the red pixel shades into green towards the middle, and at its outer edge into the green that repeats
    // beyond it.
    EXPECT_GT(seen(-0.1f).g, 0.15f);
    EXPECT_GT(seen(-0.47f).g, 0.15f);
    texture->SetPointSampled(true);
    for (const float x : {-0.47f, -0.1f}) {
        EXPECT_GT(seen(x).r, 0.9f) << x;
        EXPECT_LT(seen(x).g, 0.05f) << x;
    }
    EXPECT_GT(seen(0.1f).g, 0.9f);
}

} // namespace
} // namespace engine
