#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/TestModels.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Animation : public testing::Test {
protected:
    template <class T>
    Ref<T> Figure(std::string_view component) {
        program.WriteAsset("models/Figure.model", test::FigureModel().Write());
        program.WriteAsset("Figure.json", fmt::format(R"({{"model": "Figure", "components": [{}]}})", component));
        figure = Template("Figure").Instantiate();
        return figure->Get<T>();
    }
    Vec3 Where(std::string_view node) const { return figure->Find(node)->Position(); }

    test::Program program;
    Ref<SceneObject> figure;
};

TEST_F(Animation, AnchorsFollowALoopAndFadeToTheNextClip) {
    const auto player = Figure<ClipPlayer>(R"({"type": "ClipPlayer", "defaultClip": "Walk"})");
    EXPECT_THAT(player->ClipNames(), testing::ElementsAre("Walk", "Idle", "Nod"));
    program.StepSeconds(1.25);
    player->CrossFade("Walk");
    program.StepSeconds(0.25);
    EXPECT_LT(Distance(Where("Hand"), {1, 0, 1}), 0.05f) << "asking for the playing clip does not restart it";

    player->CrossFade("Idle", 0.5f);
    program.StepSeconds(0.25);
    EXPECT_LT(Distance(Where("Hand"), {0.5f, -0.5f, 1}), 0.05f);
    player->Stop();
    program.StepSeconds(1);
    EXPECT_LT(Distance(Where("Hand"), {0.5f, -0.5f, 1}), 0.05f);
    EXPECT_THROW(player->Play("Dance"), base::ArgumentError);
}

TEST_F(Animation, AQueuedClipFollowsAndNodesWithoutATrackAreLeftToOthers) {
    const auto player = Figure<ClipPlayer>(R"({"type": "ClipPlayer"})");
    program.Step(3);
    player->Play("Nod");
    player->CrossFadeQueued("Idle", 0.3f);
    program.StepSeconds(0.45);
    EXPECT_TRUE(player->IsPlaying("Nod"));
    program.StepSeconds(0.5);
    EXPECT_TRUE(player->IsPlaying("Idle"));
    EXPECT_EQ(Where("Head").y, 2);

    figure->Find("Head")->SetLocalPosition({0, 7, 0});
    figure->Find("Arm")->Destroy();
    program.Step(3);
    EXPECT_EQ(Where("Head").y, 7);
}

TEST_F(Animation, StatesLeadOnAndCanBePaused) {
    const auto animator = Figure<Animator>(R"({"type": "Animator", "defaultState": "Greet",
        "states": {"Greet": {"clip": "Nod", "speed": 0.5, "next": "Idle"}}})");
    program.StepSeconds(0.5);
    animator->Pause();
    program.StepSeconds(2);
    EXPECT_NEAR(Where("Head").y, 2.5f, 0.05f);

    animator->Resume();
    program.StepSeconds(0.8);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Where("Arm").y, -1);
}

} // namespace
} // namespace engine
