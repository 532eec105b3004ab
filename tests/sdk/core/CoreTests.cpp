/*
 * Checks the life of the core: the order in which services start and stop, what their failures do,
 * and how the frame host runs delayed and posted calls. Small services named by a letter write to
 * a shared journal, so a single string shows the whole order of events. The tests register them in
 * a module, often ship a configuration, and then let the first question to Core start everything.
 */
#include "engine/scene/Scene.h"
#include "sdk/core/assets/AssetsConfigNode.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/core/input/InputService.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern {
namespace {

using Required = RequiredServicesAttribute;
using After = InitializeAfterServicesAttribute;
// Marks a service whose failure ends the start of the core, unless the configuration lists that
// service as ignored.
constexpr ServiceInitializationConfigurationAttribute FailsCore{true};

enum class Start { Succeed, Fail, Throw, Later };

struct Journal {
    std::string text;
    std::map<char, Start> starts;
    Callback<bool> pending;
};
// The core creates the services itself, so they reach the running test's journal through this
// pointer. The fixture's constructor sets it before a service can start.
Journal* journal;

/// Notes its letter when it starts, and in lower case when it stops.
template <char Letter>
class Service : public AsyncCoreService {
    void OnInitialize(Callback<bool> finished) override {
        journal->text += Letter;
        // A letter without an entry gets Succeed, the enum's zero value, because operator[] adds a
        // value-initialized one.
        const Start start = journal->starts[Letter];
        if (start == Start::Throw)
            throw base::Error("boom");
        // Keeps the callback unanswered; the test calls it when the service is to be ready.
        if (start == Start::Later)
            journal->pending = finished;
        else
            finished(start == Start::Succeed);
    }
    void OnDeinitialize(Callback<> finished) override {
        journal->text += char(std::tolower(Letter));
        finished();
    }
};
using A = Service<'A'>;
using B = Service<'B'>;
using C = Service<'C'>;

struct SdkCore : testing::Test {
    SdkCore() { journal = &notes; }

    // A needs B, and B comes after C, which gives the order C, B, A. "Test.Absent" is not
    // registered and must not hold B back, since coming after a service does not require it.
    void RegisterChain() const {
        types.Class<A, AsyncCoreService>("Test.A", Required::Of<B>());
        types.Class<B, AsyncCoreService>("Test.B", After::Named({"Test.C", "Test.Absent"}), FailsCore);
        types.Class<C, AsyncCoreService>("Test.C");
    }

    // Declared before the program and so destroyed after it: services that stop during teardown
    // still have a journal to write to.
    Journal notes;
    test::SdkProgram program;
    ModuleTypes types{"Test"};
};

TEST_F(SdkCore, StartsInDependencyOrderStopsInReverseAndStartsAgain) {
    RegisterChain();
    const Ref<A> first = Core::GetService<A>();
    EXPECT_TRUE(first->IsInitialized() && Core::IsInitialized() && ConfigTools::IsConfigFileUnchanged());

    Core::Deinitialize();
    EXPECT_EQ(notes.text, "CBAabc");
    // A Ref does not keep its service alive; the one held since the start is empty after the
    // teardown.
    EXPECT_FALSE(first || Core::GetService<A>() || Core::Config());
    program.Step();
    EXPECT_FALSE(engine::Scene::Find("Frame Host") || engine::Scene::Find("Event System"));

    Core::Initialize();
    EXPECT_TRUE(Core::GetService<A>() && Core::FrameHost() && engine::Scene::Find("Event System"));
}

TEST_F(SdkCore, AShippedNodeIsPatchedInPlaceAndKeepsThePatchThroughTeardownAndRestart) {
    const auto node = [] { return Core::Config()->GetConfigNode<Assets::AssetsConfigNode>("CoreAssets"); };
    const auto values = [](const auto& each) { return std::pair(each->timeout, each->temporaryResourcesRetention); };
    auto held = node();
    ConfigTools::ApplyPatch(R"({"CoreAssets":{"timeout":5000}})", true);
    EXPECT_EQ(values(held), std::pair(5000, 7));
    ConfigTools::ApplyPatch(R"({"CoreAssets":{"temporaryResourcesRetention":3}})", true);
    // The second patch replaces the first, so the timeout returns to 60000. The held node is let
    // go before the core goes down.
    EXPECT_EQ(values(std::exchange(held, nullptr)), std::pair(60000, 3));

    Core::Deinitialize();
    Core::Initialize();
    EXPECT_EQ(values(node()), std::pair(60000, 3));
    // The patch must outlast both a new start of the core and a restart of the program.
    program.Restart();
    EXPECT_EQ(values(node()), std::pair(60000, 3));
}

TEST_F(SdkCore, AServiceThatReportsLaterHoldsTheRestBack) {
    RegisterChain();
    notes.starts['B'] = Start::Later;
    EXPECT_FALSE(Core::GetService<A>()->IsInitialized());
    EXPECT_TRUE(Core::IsInitializing());
    // Answering for B finishes the start within this call: A follows, and the core is ready.
    notes.pending(true);
    EXPECT_TRUE(Core::IsInitialized());
}

TEST_F(SdkCore, FailuresEndTheStartOnlyWhereThePolicySaysSo) {
    const struct {
        char service;
        Start start;
        const char* ignored;
        const char* started;
        const char* error;
    } cases[] = {
        {'C', Start::Fail, "", "CBA", nullptr},
        {'B', Start::Fail, "Test.B", "CBA", nullptr},
        {'B', Start::Fail, "", "CB", "Service that failed to initialize is 'Test.B'"},
        {'C', Start::Throw, "", "C", "Exception while initializing services:\nboom"},
    };
    for (const auto& c : cases) {
        program.Restart();
        // Doubled braces are fmt's way of writing one brace.
        program.Ship(fmt::format(R"({{"servicesFacade":{{"ignoredInitializationFailureTypes":["{}"]}}}})", c.ignored));
        RegisterChain();
        // Assigned in place, since the journal pointer goes on pointing at this object.
        notes = {"", {{c.service, c.start}}};
        // This question starts the core, so the types and the journal must be set up before it.
        EXPECT_EQ(Core::IsInitialized(), !c.error);
        EXPECT_EQ(notes.text, c.started);
        EXPECT_EQ(program.TakeErrors(c.error ? c.error : ""), c.error ? 1 : 0);

        notes.starts.clear();
        Core::Initialize();
        EXPECT_TRUE(Core::IsInitialized()) << "a failed start can be tried again";
    }
}

TEST_F(SdkCore, MissingServicesAndCyclesAreReported) {
    types.Class<A, AsyncCoreService>("Test.A", Required::Named({"Test.B"}));
    EXPECT_FALSE(Core::IsInitialized());
    EXPECT_EQ(program.TakeErrors("Missing required services: 'Test.B'."), 1);

    // B now exists but needs A, which closes the circle A, B, A. The exception must not leave the
    // core marked as initializing.
    types.Class<B, AsyncCoreService>("Test.B", Required::Of<A>());
    EXPECT_THAT([] { Core::Initialize(); },
                testing::ThrowsMessage<base::Error>(testing::HasSubstr("Cyclic dependency found on item 'Test.A - ")));
    EXPECT_FALSE(Core::IsInitializing());
}

TEST_F(SdkCore, AConfiguredClassOfTheWrongKindIsStartedButNeverHandedOutForTheInterface) {
    program.Ship(R"({"diagnostics":{"throwExceptions":false},
                     "servicesFacade":{"servicesConfig":{"inputServiceType":"Test.C"}}})");
    types.Class<C, AsyncCoreService>("Test.C", Required{});
    EXPECT_TRUE(Core::IsInitialized());
    // With throwExceptions off the wrong kind is logged as an error; the second half leaves the
    // switch out, and the same mistake throws.
    EXPECT_EQ(program.TakeErrors("'Test.C' is not an implementation of 'Halvern.Input.IInputService'"), 1);
    EXPECT_EQ(notes.text, "CC") << "its own service, and the configured one";
    EXPECT_FALSE(Core::GetService<Input::IInputService>());

    program.Restart();
    program.Ship(R"({"servicesFacade":{"servicesConfig":{"inputServiceType":"Test.C"}}})");
    types.Class<C, AsyncCoreService>("Test.C", Required{});
    EXPECT_THROW(Core::Initialize(), base::Error) << "the switch throws by default";
}

TEST_F(SdkCore, DelayedCallsCountFrameTimeOfTheirKind) {
    const auto host = Core::FrameHost();
    program.Step();
    int scaled = 0, real = 0;
    // Two and a half frames at 60 per second: two steps are too few, the third one runs the call.
    host->InvokeAfter([&] { ++scaled; }, 2.5f / 60);
    // Cancelling finds the call by its callback, so the same object is passed both times.
    const Callback<> cancelled = [] { ADD_FAILURE(); };
    host->InvokeAfter(cancelled, 0.01f);
    host->CancelInvokeAfter(cancelled);
    program.Step(2);
    EXPECT_EQ(scaled, 0);
    program.Step();
    EXPECT_EQ(scaled, 1);

    base::Clock::SetTimeScale(0);
    program.Step();
    host->InvokeAfter([&] { ++scaled; }, 0.1f);
    // At time scale 0 the scaled wait makes no progress, while the real one passes its 0.1
    // seconds.
    host->InvokeAfterRealtime([&] { ++real; }, 0.1f);
    program.StepSeconds(1);
    EXPECT_EQ(std::pair(scaled, real), std::pair(1, 1));
}

TEST_F(SdkCore, PostsFromManyThreadsRunOnceAndInOrderEvenWhenOneThrows) {
    AfterFirstSceneLoad();
    std::array<int, 4> next{};
    for (int& expected : next) {
        base::StartThread([&expected] {
            ThreadUtility::ExecuteOnMainThread([] { throw base::Error("boom"); });
            // The counter advances only if post i arrives when it stands at i, so a lost, doubled
            // or swapped post keeps it from reaching 1000. Order is checked within a thread, not
            // between threads.
            for (int i = 0; i < 1000; ++i)
                ThreadUtility::ExecuteOnMainThread([&expected, i] { expected += expected == i; });
        });
    }
    program.Step();
    EXPECT_THAT(next, testing::Each(1000));
    EXPECT_EQ(program.TakeErrors("boom"), 4);
}

} // namespace
} // namespace Halvern
