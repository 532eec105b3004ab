/*
 * Checks how the activity service enters and leaves its state on top of a state service that the
 * test plays by hand. FakeStates writes each request into `asked`, and the test ends a switch by
 * calling Arrive; the answers to Enter and Exit are gathered in `outcomes`. Comparing both strings
 * shows what was requested of the states and what the callers were told, each in order.
 */
#include "sdk/core/activity/IActivityService.h"
#include "sdk/core/contracts/IStateService.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern {
namespace {

using namespace States;

struct FakeState : base::Tracked, IState {
    explicit FakeState(std::string name) : name(std::move(name)) {}
    std::string Identifier() const override { return name; }
    const ITransitionDefinition* DefaultTransitionDefinitionAsOrigin() const override { return nullptr; }
    const ITransitionDefinition* DefaultTransitionDefinitionAsTarget() const override { return nullptr; }
    std::string name;
};

/// Notes what it is asked for. The test says when a switch ends.
struct FakeStates : AsyncCoreService, IStateService {
    using StateRef = Ref<IState>;

    // The callback is dropped, so the end of a switch is known only through Arrive. A state given
    // as something other than a string makes std::get throw.
    void EnterState(const StateName& state, Callback<StateRef>, LoadingWindowBehaviour) override {
        asked += "enter " + std::get<std::string>(state) + ";";
        switching = true;
    }
    void ExitState(const std::variant<std::string, StateRef>& state) override {
        // Leaving goes by the state object, not by its name: std::get throws if a string is
        // passed.
        asked += "exit " + std::get<StateRef>(state)->Identifier() + ";";
    }
    void Arrive(FakeState& state) {
        // Cleared before the event is raised, so a handler that asks IsSwitchingState gets false
        // and may begin the next switch at once.
        switching = false;
        ActiveStateChanged({}, StateRef(&state));
    }
    bool IsStarted() const override { return started; }
    bool IsSwitchingState() const override { return switching; }

    void OnInitialize(Callback<bool> finished) override { finished(true); }
    void OnDeinitialize(Callback<> finished) override { finished(); }
    // Empty, like CurrentState and StateStack, so the active state can be learnt only from the
    // event that Arrive raises.
    StateRef Active() const override { return {}; }
    StateRef CurrentState() const override { return {}; }
    std::vector<StateRef> StateStack() const override { return {}; }
    bool IsShuttingDown() const override { return false; }
    float Progress() const override { return 0; }
    void StartUp() override {}
    void ShutDown(Callback<> finished) override { finished(); }
    void SwitchState(const StateName&, Callback<StateRef>, LoadingWindowBehaviour) override {}
    void ReloadCurrentState(LoadingWindowBehaviour, Callback<StateRef>) override {}
    void ExitCurrentState() override {}
    void ProcessBackRequest() override {}
    void EnterSubstate(const StateName&, Callback<Ref<ISubState>>) override {}
    void UnloadSubstate(const std::variant<std::string, Ref<ISubState>>&) override {}

    std::string asked;
    bool started = true, switching = false;
};

struct SdkActivity : testing::Test {
    void Enter() {
        Core::Activity()->Enter(true, [this](bool result) { outcomes += fmt::format("entered {};", result); });
    }
    void Exit() {
        Core::Activity()->Exit(true, [this](bool result) { outcomes += fmt::format("exited {};", result); });
    }

    test::SdkProgram program{[](const ModuleTypes& types) {
        types.Class<FakeStates, AsyncCoreService, IStateService>("Halvern.States.StateService",
                                                                 RequiredServicesAttribute{});
    }};
    // Declared after `program`, because members are initialised in order and the service exists
    // only once the program does.
    Ref<FakeStates> states = Core::GetService<FakeStates>();
    FakeState activity{"activity"}, menu{"menu"};
    std::string outcomes;
};

TEST_F(SdkActivity, EnteringWaitsForTheStartAndForASwitchUnlessItIsCalledOff) {
    states->started = false;
    Enter();
    // Nothing has started, so the exit merely calls off the waiting enter: the first caller hears
    // false, the second true.
    Exit();
    EXPECT_EQ(std::exchange(outcomes, ""), "entered false;exited true;");

    Enter();
    // Both flags are set before the start is announced, so the enter finds a switch under way and
    // has to go on waiting; `asked` stays empty.
    states->started = states->switching = true;
    states->StartSucceeded();
    EXPECT_EQ(states->asked, "");
    // Ends the other switch, on which the waiting enter is sent. That sets `switching` again until
    // the second Arrive.
    states->Arrive(menu);
    states->Arrive(activity);
    Exit();
    EXPECT_EQ(states->asked, "enter activity;exit activity;");
    EXPECT_EQ(outcomes, "entered true;exited true;");
}

TEST_F(SdkActivity, AnExitDuringTheSwitchWaitsForItAndANewEnterCancelsThatExit) {
    Enter();
    Exit();
    // Takes back the exit that was waiting for the switch, so that exit is answered false. The
    // state is still asked for just once.
    Enter();
    EXPECT_EQ(std::exchange(outcomes, ""), "exited false;entered true;");
    // The last word is an exit, so the arrival is followed by "exit activity", and the enter still
    // open is answered false.
    Exit();
    states->Arrive(activity);
    EXPECT_EQ(outcomes, "entered false;exited true;");
    EXPECT_EQ(states->asked, "enter activity;exit activity;");
}

TEST_F(SdkActivity, AStateThatSomebodyElseLeftIsEnteredAgainAndLeftByTheExit) {
    Enter();
    states->Arrive(activity);
    // Stands for another party leaving the state. When the menu has arrived the activity is asked
    // for again, yet the caller hears "entered true" only once.
    activity.Exited(Ref<IState>(&activity));
    states->Arrive(menu);
    states->Arrive(activity);
    Exit();
    EXPECT_EQ(states->asked, "enter activity;enter activity;exit activity;");
    EXPECT_EQ(outcomes, "entered true;exited true;");
}

} // namespace
} // namespace Halvern
