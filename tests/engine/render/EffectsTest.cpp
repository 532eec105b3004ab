/*
 * Checks three separate parts of the effects: colour gradients, the translation of rich text to
 * HTML, and particle systems with their children.
 */
#include "base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RichText.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
    const Gradient gradient{{0.25f, Color::Black}, {0.75f, Color::Red}};
    // Halfway between the keys, 0.5 gives (0.5 - 0.25) / 0.5 = 0.5 red. Times outside them take
    // the nearest key's colour.
    for (const auto& [time, red] : {std::pair{-3.0f, 0.0f}, {0.5f, 0.5f}, {0.75f, 1.0f}, {9.0f, 1.0f}})
        EXPECT_FLOAT_EQ(gradient.Evaluate(time).r, red) << time;
}

TEST(RichText, TranslatesItsOwnTagsAndShowsAllOthers) {
    // Known tags become HTML and the rest is escaped. A colour value with a quote in it is not
    // taken as a tag, as it could add attributes to the font element.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a</color>\nb", R"(<font color="red">a</font><br>b)"},
        {"<sprite=1><sprite index=12>", "[1][12]"},
        {"Tom & <img src=x>", "Tom &amp; &lt;img src=x&gt;"},
        {R"(<color=a" size="9>)", R"(&lt;color=a" size="9&gt;)"},
        {"1 < <b>2", "1 &lt; <b>2"},
    };
    for (const auto& [text, html] : cases)
        EXPECT_EQ(RichTextToHtml(text, [](int index) { return fmt::format("[{}]", index); }), html);
}

TEST(ParticleSystem, EmitsForItsDurationAndLeavesTheGamesDiceAlone) {
    test::Program program;
    const Ref<ParticleSystem> spray = SceneObject::Create("Spray")->Add<ParticleSystem>();
    const Ref<ParticleSystem> mist = SceneObject::Create("Mist", spray->Object())->Add<ParticleSystem>();
    spray->loops = false;
    spray->duration = 0.5f;
    program.Step(2);
    const auto dice = base::Random::SaveState();

    spray->Play();
    program.StepSeconds(0.9);
    // Emission stopped at 0.5 s, and at 0.9 s all that was emitted is still in the air.
    EXPECT_NEAR(spray->Particles().size(), 15, 1);
    program.StepSeconds(0.7);
    EXPECT_FALSE(spray->IsPlaying());

    spray->Stop();
    // Stop and Clear on the parent reach the child too: Stop lets its particles live out, Clear
    // removes them at once.
    EXPECT_TRUE(mist->IsPlaying()) << "what is in the air lives on";
    spray->Clear();
    EXPECT_FALSE(mist->IsPlaying());
    // Particles must not draw from the game's random numbers, or effects would change the course
    // of play.
    EXPECT_EQ(base::Random::SaveState(), dice);
}

} // namespace
} // namespace engine
