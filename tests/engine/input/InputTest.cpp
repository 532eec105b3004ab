/*
 * Feeds raw touches, keys and stick positions into the input state and checks what a game reads
 * from it, directly or through an action map. Touches and keys are reported first and read after a
 * step.
 */
#include "engine/input/Input.h"

#include "base/Json.h"
#include "engine/input/ActionMap.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Input, AQuickTapIsSeenAsAPressAndThenAReleaseWhileAnotherFingerRests) {
    test::Program program;
    Input::ReportTouch(0, TouchPhase::Began, {10, 10});
    program.Step(2);
    Input::ReportTouch(1, TouchPhase::Began, {500, 300});
    // Both reports fall between two steps. The first step shows the press at 500, not yet the 501
    // of the release, which waits for the second step.
    Input::ReportTouch(1, TouchPhase::Ended, {501, 300});

    program.Step();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{500, 300}));
    program.Step();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
    program.Step();
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_EQ(Input::Fingers().size(), 1u);
}

TEST(ActionMap, TheControlPushedFurthestWins) {
    test::Program program;
    // The composite entry comes first and its parts follow it; together they make one direction
    // out of single keys.
    ActionMap map(base::Json::Parse(R"({"maps": [{"name": "Player", "actions": [{"name": "Move"}], "bindings": [
        {"action": "Move", "path": "<Gamepad>/rightStick"},
        {"action": "Move", "isComposite": true},
        {"action": "Move", "isPartOfComposite": true, "name": "up", "path": "<Keyboard>/w"},
        {"action": "Move", "isPartOfComposite": true, "name": "left", "path": "<Keyboard>/a"}]}]})"),
                  "Player");
    const InputAction& move = map.Action("Move");
    Input::SetStick("<Gamepad>/rightStick", {0.5f, 0});
    // A map starts disabled and reads as zero, even with the stick already pushed.
    EXPECT_EQ(move.Value(), Vec2());
    map.SetEnabled(true);
    EXPECT_EQ(move.Value(), (Vec2{0.5f, 0}));

    Input::ReportKey("w", true);
    Input::ReportKey("a", true);
    program.Step();
    // W and A together give a diagonal of length 1, which beats the stick's 0.5.
    EXPECT_LT(Distance(move.Value(), {-0.7071f, 0.7071f}), 1e-3f);
}

} // namespace
