#include "engine/render/Camera.h"
#include "engine/render/Offscreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/crosspromo/codecs/GifDecoder.h"
#include "tests/support/Program.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Halvern::CrossPromo::Codecs {
namespace {

using base::Color;

bool IsLight(Color c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}

/// The violet of the app whose creatives these are, also where it is shaded.
bool IsAppColour(Color c) {
    return c.b > c.g + 0.2f && c.b > c.r + 0.1f;
}

base::Ref<engine::SpriteRenderer> Sprite(base::Vec3 position, std::shared_ptr<engine::Texture> texture) {
    const auto sprite = engine::SceneObject::Create("Creative")->Add<engine::SpriteRenderer>();
    sprite->Object().SetPosition(position);
    sprite->texture = std::move(texture);
    sprite->size = {1.4f, 1.4f};
    sprite->glows = true;
    return sprite;
}

// A baked icon frame and a baked video, each drawn in the world from its texture. The picture is kept in the test's
// temporary folder as creatives.png.
TEST(Creatives, ABakedIconFrameAndVideoShowInTheWorld) {
    constexpr int Width = 480, Height = 240;
    test::Program program;
    engine::Application::SetScreenSize(Width, Height);
    engine::Offscreen offscreen;
    const auto camera = engine::SceneObject::Create("Camera")->Add<engine::Camera>();
    camera->Object().SetPosition({0, 0, -2.4f});

    const std::string gif = engine::Resources::LoadBytes("crosspromo/creatives/gearworks_icon.gif");
    // The still-picture decoder, which shows an icon until its animation is ready, takes GIF data too.
    const engine::Bitmap still = engine::Bitmap::Decode(gif);
    EXPECT_EQ(still.width, 128);
    EXPECT_TRUE(IsLight(still.At(28, 64))); // the white ring of the badge
    GifDecoder decoder(gif);
    std::vector<GifImage> frames;
    while (const GifImage* frame = decoder.NextImage())
        frames.push_back(frame->Clone());
    ASSERT_EQ(frames.size(), 16u);
    Sprite({-0.8f, 0, 0}, frames[4].CreateTexture());

    const auto screen = std::make_shared<engine::Texture>(engine::Bitmap::Filled(2, 2, Color::Black));
    const auto video = Sprite({0.8f, 0, 0}, screen);
    const auto player = video->Object().Add<engine::VideoPlayer>();
    player->SetTargetTexture(screen);
    player->SetLooping(true);
    player->SetUrl(engine::Resources::Locate("crosspromo/creatives/gearworks_square.mp4"));
    program.StepSeconds(0.5);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(screen->Width(), 256);

    const engine::Bitmap picture = offscreen.Capture(Width, Height);
    picture.SavePng((std::filesystem::path(testing::TempDir()) / "creatives.png").string());
    const auto seen = [&](base::Vec3 point) {
        const base::Vec3 pixel = camera->WorldToScreen(point);
        return picture.At(int(pixel.x), Height - 1 - int(pixel.y));
    };
    // The white ring of the badge in the middle of each, and the app's colour at a corner.
    EXPECT_TRUE(IsLight(seen({-0.8f - 0.39f, 0, 0})));
    EXPECT_TRUE(IsAppColour(seen({-0.8f - 0.6f, -0.6f, 0})));
    const Color dot = seen({-0.8f + 0.44f, 0.44f, 0}); // the icon's yellow dot, top right, so the picture is upright
    EXPECT_TRUE(dot.r > 0.8f && dot.g > 0.6f && dot.b < 0.4f);
    EXPECT_TRUE(IsLight(seen({0.8f - 0.31f, 0.24f, 0})));
    EXPECT_TRUE(IsAppColour(seen({0.8f + 0.62f, 0.62f, 0})));

    player->Object().Destroy();
    program.Step();
}

} // namespace
} // namespace Halvern::CrossPromo::Codecs
