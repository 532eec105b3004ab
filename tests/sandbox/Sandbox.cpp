/*
 * Drives a room with two scene components. Walker works once a frame in a fixed order: it turns
 * the view, moves the character, then looks for a body ahead, so each step uses the pose the one
 * before it left. SandboxScreen ties button clicks to a panel, a language switch and the walk of a
 * navigation agent. Actions that take time are coroutines that wait across frames and log at the
 * end. LoadSandbox registers both components by name before it loads the scene.
 */
#include "tests/sandbox/Sandbox.h"

#include "base/types/TypeBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Engine.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"
#include "engine/localisation/Localisation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"
#include "engine/scene/Application.h"
#include "engine/scene/AssetReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"

namespace test {
namespace {

using namespace engine;
using base::LogInfo;

/// Walks, looks, outlines the loose body in the middle of the view and throws it at a tap.
class Walker : public Component {
public:
    static void Describe(base::TypeBuilder<Walker>& type) {
        type.Field("body", &Walker::body).Field("eyes", &Walker::eyes);
    }

private:
    static constexpr float Speed = 3;
    static constexpr float Reach = 8;

    void OnStarted() override {
        controls.SetEnabled(true);
        Announce();
    }

    Routine Announce() {
        co_await base::Seconds(0.5f);
        LogInfo("ready");
    }

    void OnUpdate() override {
        Look();
        Walk();
        Aim();
        // Aim has just run, so the body thrown is the one outlined this frame. A press over a
        // widget is left to the widget.
        if (aimed && Input::PointerPressed() && Widget::AllAt(Input::PointerPosition()).empty())
            Throw(aimed);
    }

    void Look() {
        // Dividing by the screen height makes the turn independent of resolution: a drag of 270 on
        // a screen 1080 high gives 30 degrees.
        look = look + Input::LookDrag() * 120 / float(Application::ScreenHeight());
        // The body takes the turn and the eyes take the tilt, so looking up or down does not tilt
        // the Forward that Walk moves along.
        Object().SetRotation(Quat::Euler(0, look.x, 0));
        eyes->SetLocalRotation(Quat::Euler(-look.y, 0, 0));
    }

    void Walk() {
        const Vec2 push = controls.Action("Move").Value();
        const Vec3 before = Object().Position();
        body->SimpleMove((Object().Right() * push.x + Object().Forward() * push.y) * Speed);
        // Blocked means pushing more than halfway and still hardly moving in this frame.
        const bool blocked = push.Length() > 0.5f && Distance(before, Object().Position()) < 0.001f;
        // The exchange stores the new state in each frame, while the log line appears just on the
        // change from free to blocked, not for as long as the wall is pushed.
        if (std::exchange(wasBlocked, blocked) != blocked && blocked)
            LogInfo("stopped at z = {:.1f}", Object().Position().z);
    }

    void Aim() {
        const auto hit = Physics::Raycast({eyes->Position(), eyes->Forward()}, Reach);
        const Ref<RigidBody> now = hit ? hit->collider->Body() : nullptr;
        // Leaving early while the target is the same keeps the outline as it is and logs each new
        // target once.
        if (now == aimed)
            return;
        // Get is enough here, because a body becomes aimed only after GetOrAdd below has given it
        // an outline.
        if (aimed)
            aimed->Object().Get<Outline>()->SetEnabled(false);
        if (now) {
            now->Object().GetOrAdd<Outline>()->SetEnabled(true);
            LogInfo("aiming at {}", now->Object().Name());
        }
        aimed = now;
    }

    // The body is taken by value, so the routine keeps its own reference while aimed moves on to
    // something else.
    Routine Throw(Ref<RigidBody> thrown) {
        // It leaves the hand askew, so it lands on a corner.
        thrown->Object().SetPose(thrown->Object().Position() + Vec3::Up * 0.3f, Quat::Euler(35, 0, 20));
        thrown->SetVelocity(Object().Forward() * 4 + Vec3::Up * 3);
        // Without this pause, a body still counted as resting from before the throw could be
        // reported at once.
        co_await base::Seconds(0.5f);
        co_await base::Until([&] { return thrown->IsResting(); });
        LogInfo("{} came to rest", thrown->Object().Name());
    }

    Ref<CharacterController> body;
    Ref<SceneObject> eyes;
    ActionMap controls{*Resources::LoadJson("Inputs"), "Player"};
    Vec2 look; ///< Degrees to the right and up.
    Ref<RigidBody> aimed;
    bool wasBlocked = false;
};

/// The buttons over the picture.
class SandboxScreen : public Presenter {
public:
    static void Describe(base::TypeBuilder<SandboxScreen>& type) {
        type.Field("figure", &SandboxScreen::figure).Field("goal", &SandboxScreen::goal);
        type.Field("walkways", &SandboxScreen::walkways).Field("obstacle", &SandboxScreen::obstacle);
    }

private:
    void OnCreated() override {
        // Bind comes first because the lines below already use panel.
        Bind(panel, "panel");
        panel->Shown += [] { LogInfo("the panel is open"); };
        OnClick("open", this, &SandboxScreen::OpenPanel);
        OnClick("close", panel.Get(), &View::Hide);
        OnClick("arabic", this, [] { Localisation::Select("ar"); });
        OnClick("send", this, [this] { SendFigureAroundObstacle(); });
    }

    void OpenPanel() {
        panel->Show();
        Object().Get<AudioSource>()->Play();
    }

    Routine SendFigureAroundObstacle() {
        obstacle.Instantiate(base::Lerp(figure->Object().Position(), goal->Position(), 0.5f), Quat());
        // The walkways are built after the obstacle is placed halfway to the goal and before the
        // path is sought, so that the path can lead around it.
        walkways->Build();
        figure->SetPath(figure->FindPath(goal->Position()));
        figure->Object().Get<Animator>()->CrossFade("Walk", 0.2f);
        co_await base::Until([this] { return figure->RemainingDistance() < 0.1f; });
        figure->ClearPath();
        figure->Object().Get<Animator>()->CrossFade("Idle", 0.2f);
        LogInfo("the figure arrived");
    }

    Ref<NavAgent> figure;
    Ref<SceneObject> goal;
    Ref<NavSurface> walkways;
    Template obstacle;
    Ref<View> panel;
};

} // namespace

void LoadSandbox() {
    base::RegisterType<Walker>("Walker");
    base::RegisterType<SandboxScreen>("SandboxScreen");
    TranslateLayoutsFrom("Gallery");
    Scene::Load("scenes/Sandbox");
}

} // namespace test
