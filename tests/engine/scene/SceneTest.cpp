/*
 * Checks the life of scene objects and their components: hooks, routines, templates, errors in
 * assets, walks through children and reparenting. Most tests write small JSON assets, build
 * objects from them and step the program. A test component writes its hooks into one shared
 * string, which tests compare and empty between phases, so the exact order of calls is what is
 * checked.
 */
#include "engine/scene/Scene.h"

#include "base/types/TypeBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Template.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

// Shared by all probes and kept from one test to the next, so the fixture clears it when its
// program is set up.
std::string trace;

struct Tuning {
    static void Describe(base::TypeBuilder<Tuning>& type) { type.Field("speed", &Tuning::speed); }
    float speed = 0;
};

struct Probe : Component {
    static void Describe(base::TypeBuilder<Probe>& type) {
        type.Field("partner", &Probe::partner).Field("tuning", &Probe::tuning).Field("number", &Probe::number);
        type.Field("rung", &Probe::rung).Method("SetNumber", &Probe::SetNumber);
    }

    // Adds the object's name, the hook's sign and a space: starting "a" gives "aS ".
    void Note(const char* hook) { trace += Object().Name() + hook + " "; }
    void OnCreated() override { Note("+"); }
    void OnEnabled() override { Note("E"); }
    void OnStarted() override { Note("S"); }
    void OnUpdate() override { Note("U"); }
    void OnDisabled() override { Note("D"); }
    void OnDestroyed() override { Note("-"); }
    void SetNumber(int value) { number = value; }
    // Waits before it counts, so the number grows by one for each frame that passes. It has no end
    // of its own and stops only when the object it runs on is deactivated.
    Routine CountUp() {
        for (;; ++number)
            co_await NextFrame();
    }

    Ref<Probe> partner;
    std::shared_ptr<const Tuning> tuning;
    int number = 0;
    SceneEvent rung;
};

struct SceneTest : testing::Test {
    std::string TakeTrace() { return std::exchange(trace, {}); }

    test::Program program{[] {
        trace.clear();
        base::RegisterType<Probe>("Probe");
    }};
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    program.WriteAsset("Two.json", R"({"children": [
        {"name": "a", "components": [{"type": "Probe"}], "children": [{"name": "b", "components": [{"type": "Probe"}]}]},
        {"name": "c", "active": false, "components": [{"type": "Probe"}]}]})");
    Scene::Load("Two");
    // The inactive "c" has had no hook at all, not even the one for creation; that comes when it
    // is activated.
    EXPECT_EQ(TakeTrace(), "a+ b+ aE bE ");
    program.Step();
    EXPECT_EQ(TakeTrace(), "aS bS aU bU ");

    const Ref<Probe> b = Scene::Find("a/b")->Get<Probe>();
    Scene::Find("a")->Destroy();
    Scene::Find("c")->SetActive(true);
    Scene::Find("c")->Destroy();
    EXPECT_TRUE(b);
    program.Step();
    // "a" and "b" still get their update in the frame in which they are destroyed. "c" is created
    // and enabled as soon as it is activated, but being destroyed before its first frame, it never
    // starts or updates.
    EXPECT_EQ(TakeTrace(), "c+ cE aU bU aD bD a- b- cD c- ");
    EXPECT_FALSE(b);
    EXPECT_THROW(b->SetNumber(1), base::NoneError);
}

TEST_F(SceneTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<Probe> probe = SceneObject::Create("child", parent)->Add<Probe>();
    probe->CountUp();
    // The three frames that follow still count, since disabling leaves the routine running.
    // Turning the parent off and on ends it for good, so the next three add nothing.
    probe->SetEnabled(false);
    program.Step(3);
    parent->SetActive(false);
    parent->SetActive(true);
    program.Step(3);
    EXPECT_EQ(probe->number, 3);
}

TEST_F(SceneTest, EachInstanceOfATemplateRefersToItsOwnObjects) {
    program.WriteAsset("Fast.json", R"({"speed": 9})");
    program.WriteAsset("Bell.json", R"({"components": [{"type": "Probe", "partner": "clapper", "tuning": "Fast",
        "rung": [{"object": "clapper", "call": "SetNumber", "with": 7}]}],
        "children": [{"name": "clapper", "components": [{"type": "Probe", "number": 1}]}]})");
    program.WriteAsset("BigBell.json", R"({"template": "Bell",
        "children": [{"find": "clapper", "components": [{"type": "Probe", "number": 2}]}]})");
    const auto small = Template("Bell").Instantiate<Probe>();
    const auto big = Template("BigBell").Instantiate<Probe>({1, 2, 3}, {});

    EXPECT_EQ(big->Object().Name(), "BigBell");
    // The larger bell changes only the clapper's number and takes the rest from "Bell". The
    // reference leads to the clapper of the same instance, while the tuning asset is one object
    // shared by both bells.
    EXPECT_EQ(big->partner->number, 2);
    EXPECT_EQ(big->tuning, small->tuning);
    // Calls SetNumber with 7 on this instance's clapper; the other bell's must keep its 1.
    big->rung();
    EXPECT_EQ(big->partner->number, 7);
    EXPECT_EQ(small->partner->number, 1);
}

TEST_F(SceneTest, ABadAssetIsNamedWithThePlaceAndTheReason) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"children": [{}, {"position": [1]}]})", "children[1].position: expected a list of 3 numbers"},
        {R"({"components": [{"type": "Prob"}]})", "components[0]: there is no component of type \"Prob\""},
        {R"({"components": [{"type": "Probe", "numbr": 1}]})", "Probe.numbr: there is no such field"},
        {R"({"components": [{"type": "Probe", "partner": "x"}]})", "Probe.partner: there is no object \"x\""},
        {R"({"components": [{"type": "Probe", "tuning": "Gone"}]})", "Probe.tuning: Gone.json: there is no such asset"},
        {R"({"name": )", "line 1"},
    };
    for (int index = 0; const auto& c : cases) {
        const std::string name = "Bad" + std::to_string(index++);
        program.WriteAsset(name + ".json", c.text);
        EXPECT_THAT([&] { Template(name).Instantiate(); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith(name + ".json: "), testing::HasSubstr(c.message))));
    }
    // A template that fails halfway must leave no object behind whose hooks would run, now or in
    // the next frame.
    program.Step();
    EXPECT_EQ(trace, "");
}

TEST_F(SceneTest, AWalkBelowAnObjectMeetsWhatItsListHoldsInTheSameOrder) {
    program.WriteAsset("Tree.json", R"({"components": [{"type": "Probe", "number": 1}], "children": [
        {"name": "off", "active": false, "components": [{"type": "Probe", "number": 2}]},
        {"name": "on", "components": [{"type": "Probe", "number": 3}], "children": [
            {"name": "leaf", "components": [{"type": "Probe", "number": 4}, {"type": "Probe", "number": 5}]}]}]})");
    const Ref<SceneObject> tree = Template("Tree").Instantiate();
    const auto numbers = [](const std::vector<Ref<Probe>>& probes) {
        std::vector<int> seen;
        for (const Ref<Probe>& probe : probes)
            seen.push_back(probe->number);
        return seen;
    };
    // Only "off", which holds number 2, depends on the flag: without inactive objects the walk
    // meets 1, 3, 4 and 5. The tree's own probe counts as well.
    for (const bool includeInactive : {false, true}) {
        std::vector<Ref<Probe>> walked;
        tree->ForEachInChildren<Probe>([&](const Ref<Probe>& probe) { walked.push_back(probe); }, includeInactive);
        EXPECT_EQ(numbers(walked), numbers(tree->GetAllInChildren<Probe>(includeInactive)));
        EXPECT_EQ(walked.size(), includeInactive ? 5u : 4u);
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesZeroScale) {
    const Ref<SceneObject> hand = SceneObject::Create("hand"), box = SceneObject::Create("box");
    hand->SetPose({1, 2, 3}, Quat::Euler(0, 90, 0));
    hand->SetLocalScale(Vec3::One * 2);
    box->SetPosition({5, 0, 0});
    box->SetParent(hand);
    EXPECT_LT(Distance(box->Position(), {5, 0, 0}), 1e-5f);
    EXPECT_LT(Angle(box->Rotation(), Quat()), 1e-3f);
    EXPECT_EQ(box->Scale(), Vec3::One);

    box->SetParent({});
    // A parent of scale zero can't be divided out to find the child's local pose. The child must
    // end up with no offset and a scale of one instead of infinite values, which shows once the
    // parent's scale is restored.
    hand->SetLocalScale({});
    box->SetParent(hand);
    hand->SetLocalScale(Vec3::One);
    EXPECT_EQ(box->Position(), hand->Position());
    EXPECT_EQ(box->Scale(), Vec3::One);
}

} // namespace
