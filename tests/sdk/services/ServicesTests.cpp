#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/scene/Resources.h"
#include "platform/Device.h"
#include "sdk/core/assets/AssetsConfigNode.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/services/MainThreadListener.h"
#include "sdk/services/ServicesTypes.h"
#include "sdk/services/advertisingid/IAdvertisingIdService.h"
#include "sdk/services/attribution/AppsFlyerConfigNode.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/consent/UsercentricsConsentView.h"
#include "sdk/services/firebase/AndroidFirebase.h"
#include "sdk/services/firebase/CrashlyticsService.h"
#include "sdk/services/firebase/FirebaseRemoteConfigService.h"
#include "sdk/services/firebase/FirebaseService.h"
#include "sdk/services/firebase/IFirebaseRemoteConfigService.h"
#include "sdk/services/firebase/IFirebaseService.h"
#include "sdk/services/messaging/FirebaseCloudMessagingConfigNode.h"
#include "sdk/services/messaging/IFirebaseMessagingService.h"
#include "sdk/services/permissions/INativePermissionsService.h"
#include "sdk/services/review/IRateMeService.h"
#include "sdk/services/social/IFacebookService.h"
#include "standins/StandIns.h"
#include "standins/device/Plugin.h"
#include "tests/sdk/core/SdkProgram.h"

#include <thread>

namespace Halvern {
namespace {

using namespace Privacy;
using namespace Firebase;
using standins::JavaArguments;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::Pair;

struct SdkServices : testing::Test {
    // Writes one of the files that describe the device. A test calls it before Start to set the
    // opening state, or while running to play a change such as an edited remote value or a new
    // push message.
    void OnDevice(const char* file, std::string_view text) {
        base::ReplaceFile(program.DataFolder() + "/device/" + file, text);
    }
    /// Switches on a flag of the shipped configuration.
    void Enable(const std::string& flag) {
        // Matches the end of the key together with its value, so "waitForRemoteConfig" turns
        // `waitForRemoteConfig": false` into `waitForRemoteConfig": true`. Every match is changed,
        // and a flag written with other spacing stays as it is.
        program.Ship(
            base::ReplaceAll(engine::Resources::LoadBytes("Core/config.json"), flag + "\": false", flag + "\": true"));
    }
    // Tests call this themselves so that files, flags and stubs can be in place first. The half
    // second gives the answers that come during the start time to arrive.
    void Start() {
        AfterFirstSceneLoad();
        program.StepSeconds(0.5);
    }

    // Gives the whole record so far, including lines from before a restart. Tests that look for
    // new lines only must remember where they stopped.
    static std::vector<std::string> Record(const char* name) { return standins::DeviceRecord(name).Lines(); }
    // These getters look the service up on each call, so they keep working after the core
    // restarts. The result can be null while the core is still waiting, as the test of the waiting
    // start checks.
    static Ref<IConsentService> Consents() { return Core::GetService<IConsentService>(); }
    static Ref<IFirebaseService> Analytics() { return Core::GetService<IFirebaseService>(); }
    static Ref<IFirebaseRemoteConfigService> Remote() { return Core::GetService<IFirebaseRemoteConfigService>(); }
    static auto Attributor() { return Core::GetService<Attribution::IAttributionService>(); }
    static auto Messaging() { return Core::GetService<IFirebaseMessagingService>(); }
    /// Counts info lines too, which only a development build writes.
    int Logged(std::string_view part) const {
        // Counts lines and not occurrences: a line that holds the text twice adds one.
        return int(std::ranges::count_if(
            program.Log(), [&](const base::LogLine& line) { return line.text.find(part) != line.text.npos; }));
    }
    static auto AssetsNode() { return Core::Config()->GetConfigNode<Assets::AssetsConfigNode>("CoreAssets"); }

    test::SdkProgram program{[](auto&) {
        standins::InstallStandIns();
        RegisterServicesTypes();
    }};
};

TEST_F(SdkServices, NothingIsSentBeforeTheFirstAnswerOrAfterAWithdrawal) {
    // A null consent file stands for a user who has not answered yet, so the start opens the
    // consent screen that is tapped below.
    OnDevice("consent.json", "null");
    Start();
    EXPECT_TRUE(Core::IsInitialized());
    // The game's time stands still while the consent screen is open and runs again after the
    // answer.
    EXPECT_EQ(base::Clock::TimeScale(), 0);
    // This event is dropped and not kept for later: the record checked at the end holds no "early"
    // line, even though consent follows.
    Analytics()->LogEvent("early");

    std::vector<ConsentType> changes;
    Consents()->ConsentChanged += [&](ConsentType type) { changes.push_back(type); };
    program.Tap("ConsentScreen/accept");
    program.StepSeconds(0.2);
    EXPECT_THAT(changes, ElementsAre(ConsentType::Legal, ConsentType::AdvertisingIdentifier));
    EXPECT_EQ(base::Clock::TimeScale(), 1);
    // Half is exact in binary, so the float prints as 0.5 without stray digits in the record.
    Analytics()->LogEvent("sale", Parameters{{"price", 0.5f}, {"item", "jam"}});

    program.Restart();
    Start();
    EXPECT_TRUE(Consents()->DidAskForConsent(ConsentType::All)) << "the choice is remembered, without a screen";
    // The remembered choice opens no screen, so the test asks for one in order to withdraw. The
    // analytics tap switches that one consent off, and save makes it count.
    Consents()->OpenConsentManagementAsync();
    program.Tap("ConsentScreen/analytics");
    program.Tap("ConsentScreen/save");
    program.StepSeconds(0.2);
    Analytics()->LogEvent("late");

    std::vector<std::string> sent = Record("firebase-analytics");
    // This property line is taken out so that the exact list below covers only consent changes and
    // events.
    std::erase(sent, "setUserProperty allow_personalized_ads true");
    // The first "true" comes from accepting, the second from the restarted program applying the
    // remembered choice, and the "false" from saving the withdrawal. Neither "early" nor "late"
    // may show up between them.
    EXPECT_THAT(sent, ElementsAre("setConsent true", "logEvent sale {price=0.5 item=jam}", "setConsent true",
                                  "setConsent false"));
    EXPECT_EQ(Record("crashlytics").back(), "setCrashlyticsCollectionEnabled false");
    EXPECT_EQ(Record("gadsme").back(), "consent true");
}

TEST_F(SdkServices, ABadAnswerOfTheConsentPlatformEndsTheAskWithAnError) {
    for (const auto& [method, text] : {std::pair("ResponseReceived", "not json"), std::pair("ResponseFailed", "")}) {
        program.Restart();
        // The stub is defined after the restart and before Start, so it is in place when the ask
        // is made. It hands the answer to the listener passed as first argument.
        standins::DefineSingleton("com.halvern.privacy.usercentrics.CoreUsercentrics")
            .Define("showFirstLayerIfNeeded", [=](const JavaArguments& arguments) {
                standins::AnswerLater(arguments.at(0).AsObject(), method, {text});
            });
        Start();
        // A failed ask still counts as asked, so whatever waits for an answer can go on, but it
        // gives no consent.
        EXPECT_TRUE(Consents()->DidAskForConsent(ConsentType::All));
        EXPECT_FALSE(Analytics()->HasConsent());
        // Unreadable text that arrives as a success ends on the same error path as a reported
        // failure, and each pass logs it once.
        EXPECT_EQ(program.TakeErrors("OnResponseFailed"), 1);
    }
}

TEST_F(SdkServices, AConsentViewShowsOneLayerAtATime) {
    Start();
    // The log filter is patched before any view is shown, because the last two checks read lines
    // that are written while showing.
    ConfigTools::ApplyPatch(R"({"Halvern.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, LoggerConfigurator":
                                {"releaseBuildFilterSettings":{"typeFilter":7}}})",
                            false);
    JavaObjectPtr listener;
    std::vector<std::string> shown;
    const auto show = [&](const char* layer) {
        // The layer is captured by copy because it is a parameter of the outer lambda, which has
        // returned by the time the stub is called. The listener and the list belong to the test
        // and may be captured by reference.
        return [&, layer](const JavaArguments& arguments) {
            listener = arguments.at(0).AsObject();
            shown.emplace_back(layer);
        };
    };
    standins::DefineSingleton("com.halvern.privacy.usercentrics.CoreUsercentrics")
        .Define("showFirstLayerIfNeeded", show("first"))
        .Define("showSecondLayer", show("second"));

    Usercentrics::UsercentricsConsentView view;
    // The stub keeps the listener and sends no answer, so this task stays open and the view stays
    // busy until the test answers by hand.
    const Task<ConsentViewResult> first = view.Show();
    // Both calls are made, in this order, before the loop body runs. A refusal ends at once as a
    // success without error text or consents, so a caller can tell it only by the missing consents
    // and the log.
    for (const Task<ConsentViewResult>& refused : {view.Show(), view.ShowLegalConsentManagement()}) {
        ASSERT_TRUE(refused.Succeeded());
        EXPECT_TRUE(refused.Result().Error.empty());
        EXPECT_TRUE(refused.Result().Consents.empty());
    }
    EXPECT_EQ(program.TakeErrors("UsercentricsConsentView is unable to show consent view, this instance is already "
                                 "busy showing another view."),
              1);
    EXPECT_EQ(program.TakeErrors("UsercentricsConsentView is unable to show consent management view, this instance "
                                 "is already busy showing another view."),
              1);

    // Answers the first show by hand. The status false for one template must come out as Denied
    // under the same identifier.
    standins::AnswerLater(listener, "ResponseReceived",
                          {R"({"consents":[{"templateId":"agx3RGY_h","status":false}],"shouldCollectConsent":true})"});
    program.Step(2);
    ASSERT_TRUE(first.Succeeded());
    ASSERT_EQ(first.Result().Consents.size(), 1u);
    EXPECT_EQ(first.Result().Consents[0].ServiceIdentifier, "agx3RGY_h");
    EXPECT_EQ(first.Result().Consents[0].Status, ConsentStatus::Denied);

    // The platform may answer again; with no show under way that answer is dropped.
    standins::AnswerLater(listener, "ResponseFailed", {"late"});
    program.Step(2);
    // The proxy still logs the late failure as an error, although the view no longer has a task to
    // end with it.
    EXPECT_EQ(program.TakeErrors("AndroidUsercentricsNativeProxy::OnResponseFailed Error message: late"), 1);

    const Task<ConsentViewResult> management = view.ShowLegalConsentManagement();
    EXPECT_FALSE(management.IsDone()) << "the view is free again once its answer came";
    // The refused calls did not reach the plug-in, or there would be more layers in this list.
    EXPECT_THAT(shown, ElementsAre("first", "second"));
    EXPECT_TRUE(program.HasLogged("AndroidUsercentricsNativeProxyWrapper::ShowSecondLayer"));
    EXPECT_TRUE(program.HasLogged("AndroidUsercentricsNativeProxy::ShowSecondLayer"));
}

TEST_F(SdkServices, AFailedIdentifierFetchGrantsNothingAndCanBeTriedAgain) {
    Start();
    const auto service = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    const std::pair<const char*, ConsentStatus> cases[] = {
        {R"({"privacy":{"limitAdTracking":true}})", ConsentStatus::Denied},
        {R"({"privacy":{"failing":true}})", ConsentStatus::Unavailable},
        {"{}", ConsentStatus::Granted}};
    // The same service is asked three times while the settings change under it. The last case
    // shows that neither a refusal nor a failure sticks: with both settings gone the status
    // becomes Granted.
    for (const auto& [settings, status] : cases) {
        OnDevice("settings.json", settings);
        service->GetAdvertisingIdInfoAsync();
        program.Step(2);
        EXPECT_EQ(service->GetCachedConsentStatus(), status);
    }

    // Redefines the class without any methods, so the request cannot even be made and the task
    // fails at once, with no step needed. The second call shows that the first failure leaves no
    // request open that would hold up the next.
    platform::Bridge::DefineClass("com.halvern.gaid.GoogleAdvertisingId");
    EXPECT_TRUE(service->GetAdvertisingIdInfoAsync().Failure());
    EXPECT_TRUE(service->GetAdvertisingIdInfoAsync().Failure());
}

TEST_F(SdkServices, AnIdentifierThatCannotBeAskedForStillLetsTheLegalChoiceAndAttributionThrough) {
    OnDevice("consent.json", "null");
    // The class has no methods from the beginning here, so the fetch that follows the accepted
    // consent is the one that fails.
    platform::Bridge::DefineClass("com.halvern.gaid.GoogleAdvertisingId");
    Start();
    program.Tap("ConsentScreen/accept");
    program.StepSeconds(0.2);
    EXPECT_TRUE(Analytics()->HasConsent());
    EXPECT_TRUE(Consents()->DidAskForConsent(ConsentType::All));
    EXPECT_TRUE(Attributor()->IsAttributionProviderStarted());
    // The failure is reported once; the checks above show that it holds up neither analytics nor
    // attribution.
    EXPECT_EQ(program.TakeErrors("cannot fetch the advertising identifier"), 1);
}

TEST_F(SdkServices, AttributionStartsOnAnyAnswerAndOnlyOnceInAProcess) {
    OnDevice("consent.json", "null");
    Start();
    // Asking directly before the user has answered does nothing; the provider stays stopped until
    // an answer is there.
    Attributor()->StartAttributionProvider();
    EXPECT_FALSE(Attributor()->IsAttributionProviderStarted());
    int starts = 0;
    Attributor()->AttributionProviderStarted += [&] { ++starts; };
    // A refusal starts the provider just as an acceptance would, because what it waits for is an
    // answer, not a yes.
    program.Tap("ConsentScreen/deny");
    program.StepSeconds(0.2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Attributor()->ConversionDataStatus(), Attribution::ConversionStatus::Received);

    Core::Deinitialize();
    program.Step(2);
    Core::Initialize();
    program.StepSeconds(0.5);
    EXPECT_TRUE(Attributor()->IsAttributionProviderStarted());
    // The record covers both lives of the core, so one "startSDK" means that the second core found
    // the provider running and did not start it again.
    EXPECT_THAT(Record("appsflyer"), Contains("startSDK").Times(1));
    EXPECT_EQ(Attributor()->ConversionDataStatus(), Attribution::ConversionStatus::Received)
        << "the data of this process is still known";

    // Sends conversion data that cannot be parsed. It must not replace the good data or turn the
    // status to Failed.
    platform::Bridge::SendMessage("AppsFlyerListener", "onConversionDataSuccess", "[broken");
    program.Step(2);
    EXPECT_EQ(Attributor()->ConversionDataStatus(), Attribution::ConversionStatus::Received)
        << "the earlier data holds";
}

TEST_F(SdkServices, AttributionGetsTheAnalyticsIdThatComesAfterItsStartUnlessTheGameGaveItsOwn) {
    // Counts the record lines already looked at. It lives outside the loop because the record
    // keeps growing over both rounds.
    std::size_t seen = 0;
    // The ids handed to the provider since the last look.
    const auto handed = [&] {
        std::vector<std::string> ids;
        const std::vector<std::string> record = Record("appsflyer");
        // The exchange returns the old count and stores the new size, so the copy starts at the
        // first unseen line. With 3 lines seen and 5 in the record, it reads the lines at index 3
        // and 4 and leaves the count at 5.
        for (const std::string& line : std::vector(record.begin() + std::exchange(seen, record.size()), record.end())) {
            if (line.starts_with("setCustomerUserId"))
                ids.push_back(line);
        }
        return ids;
    };
    for (const bool gameGaveOne : {false, true}) {
        program.Restart();
        // The analytics plug-in answers only once the provider has started, as it does where consent was known.
        JavaObjectPtr listener;
        // Replaces two methods of the analytics instance: one keeps the listener for later, the
        // other takes the request for the id and gives no answer. Attribution therefore starts
        // without an id.
        Bridge::Class(AndroidFirebase::FirebaseAnalyticsJavaClass)
            ->Call("getInstance")
            .AsObject()
            ->Define("setListener", [&](const JavaArguments& arguments) { listener = arguments.at(0).AsObject(); })
            .Define("getAppInstanceId", [](const JavaArguments&) {});
        Start();
        ASSERT_TRUE(Attributor()->IsAttributionProviderStarted());
        if (gameGaveOne)
            Attributor()->SetCustomUserId("player");
        // Calls the listener from another thread, as a plug-in may. Joining at once makes sure the
        // call is over before the steps below let the main thread take up the id.
        std::thread([&] { listener->Invoke("AppInstanceIdReceived", {"late-id"}); }).join();
        program.Step(2);
        // Analytics learns its id in both rounds; only what is handed to attribution depends on
        // the game's own id.
        EXPECT_EQ(Analytics()->AppInstanceId(), "late-id");
        // One line is expected in each round. When the game gave "player", the late analytics id
        // must not overwrite it.
        EXPECT_THAT(handed(), ElementsAre(gameGaveOne ? "setCustomerUserId player" : "setCustomerUserId late-id"));

        // A restarted core finds the provider knowing the player already.
        Core::Deinitialize();
        Core::Initialize();
        program.StepSeconds(0.5);
        EXPECT_THAT(handed(), IsEmpty());
    }
}

TEST_F(SdkServices, AttributionCanWaitForACustomUserId) {
    Enable("startRequiresCustomUserId");
    // An empty list is no usable conversion data, which leads to the Failed status checked at the
    // end.
    OnDevice("conversion-data.json", "[]");
    Start();
    EXPECT_FALSE(Attributor()->IsAttributionProviderStarted());
    Attributor()->SetCustomUserId("player");
    Attributor()->TrackPurchase(0.99, "USD", "seen by the connector");
    program.Step(2);
    const auto record = Record("appsflyer");
    // Takes the third and second lines from the end, leaving out the last, so the record needs at
    // least three lines. With eight lines these are index 5 and 6. The id must come directly
    // before the start.
    EXPECT_THAT(std::vector(record.end() - 3, record.end() - 1), ElementsAre("setCustomerUserId player", "startSDK"));
    EXPECT_EQ(Attributor()->ConversionDataStatus(), Attribution::ConversionStatus::Failed);
}

TEST_F(SdkServices, InviteAttributionNeedsAOneLinkIdOfFourCharacters) {
    // The ID is checked only when invites are on: "AbC1" has four characters and passes, "AbC12"
    // has five and fails. A null warning means that the case must log nothing about the ID.
    const struct {
        bool invites;
        const char* oneLinkId;
        bool valid;
        const char* warning;
    } cases[] = {
        {false, "", true, nullptr},
        {true, "AbC1", true, nullptr},
        {true, "", false, "AppsFlyerConfigNode :: IsValid :: one link ID is empty."},
        {true, "AbC12", false,
         "AppsFlyerConfigNode :: IsValid :: one link ID didn't contain the correct format, and should have 4 "
         "characters."},
    };
    for (const auto& c : cases) {
        Attribution::AppsFlyer::AppsFlyerConfigNode node;
        node.userInviteAttribution = c.invites;
        node.oneLinkId = c.oneLinkId;
        // The log keeps the warnings of earlier cases, so each case compares with the count before
        // it. The third case adds one, and the fourth must add one more on top of that.
        const int before = Logged("one link ID");
        EXPECT_EQ(node.IsValid(), c.valid) << c.oneLinkId;
        EXPECT_EQ(Logged("one link ID"), before + (c.warning ? 1 : 0)) << c.oneLinkId;
        if (c.warning) {
            EXPECT_EQ(Logged(c.warning), 1);
        }
    }
}

TEST_F(SdkServices, ARemotePatchReachesALiveNodeAndEditsArriveAsUpdates) {
    OnDevice("remote-config.json", R"({"CORE_CONFIG_DIFF":{"CoreAssets":{"timeout":5}},"old":"1"})");
    // The node is fetched before the patch arrives and read through the same pointer afterwards,
    // so the patch must change the live object and not put a new one in its place.
    const auto node = AssetsNode();
    int answers = 0;
    // The remote service can already be asked before Start. This fetch and the one made by the
    // start share a single request, which is why the tuple below expects one answer and one record
    // line.
    Remote()->FetchRemoteConfig([&](const RemoteValues&) { ++answers; }, {});
    Start();
    EXPECT_EQ(std::tuple(node->timeout, answers, Record("remote-config").size()), std::tuple(5, 1, 1u));

    std::vector<std::string> keys;
    Remote()->RemoteConfigUpdated() += [&](const RemoteValues&, const auto& changed) { keys = changed; };
    OnDevice("remote-config.json", R"({"CORE_CONFIG_DIFF":{"CoreAssets":{"timeout":5}},"new":"2"})");
    // An edit is noticed only after some time, so the clock moves by more than a second before the
    // keys are read.
    program.StepSeconds(1.2);
    // The changed keys hold the added "new" and the removed "old". CORE_CONFIG_DIFF has the same
    // content in both files and is not listed.
    EXPECT_THAT(keys, ElementsAre("new", "old"));
    EXPECT_FALSE(Remote()->RemoteConfig().Contains("old"));
}

TEST_F(SdkServices, TheRemoteConfigurationPluginIsSetUpOnceUntilTheCoreStops) {
    Start();
    int initialized = 0;
    IFirebaseRemoteConfig& remote = IFirebaseRemoteConfig::Shared();
    remote.FirebaseRemoteConfigInitializedSuccessful() += [&] { ++initialized; };
    // A repeated call while the plug-in is already set up raises no second event, even after
    // stepping.
    remote.Initialize();
    program.Step(2);
    EXPECT_EQ(initialized, 0);

    Core::Deinitialize();
    Core::Initialize();
    program.StepSeconds(0.5);
    // The handler was added to the shared plug-in object, so it outlives the core. Stopping the
    // core clears the set-up state, and the next start raises the event once.
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(Remote()->IsRemoteConfigInitialized());
}

TEST_F(SdkServices, AWaitingStartGoesOnAfterThePatchOrAFailedFetch) {
    Enable("waitForRemoteConfig");
    OnDevice("remote-config.json", R"({"CORE_CONFIG_DIFF":{"inputConfig":{"createEventSystem":false}}})");
    // The offline round has to come first. Files in the data folder survive a restart, so a patch
    // saved by the online round would still be there and break the check that offline leaves none.
    for (const bool online : {false, true}) {
        program.Restart();
        platform::Device::Current().isOnline = online;
        // With the flag on, the consent service does not exist yet at this point; it appears once
        // the start has gone on.
        EXPECT_FALSE(Consents());
        Start();
        EXPECT_TRUE(Core::IsInitialized());
        EXPECT_EQ(Analytics()->AppInstanceId().size(), 32u);
        // Offline, each of the two messages is logged once, which makes two. Online, there must be
        // none.
        EXPECT_EQ(program.TakeErrors("OnFetchFailed") + program.TakeErrors("Downloading Firebase"), online ? 0 : 2);
        EXPECT_EQ(base::FileExists(program.DataFolder() + "/files/lastPatch.json"), online);
    }
}

TEST_F(SdkServices, ADelayedFetchWaitsForConsent) {
    Enable("delayFetchUntilConsent");
    OnDevice("consent.json", "null");
    Start();
    // The service reports a fetch under way while it waits for consent, although nothing has
    // reached the plug-in.
    EXPECT_TRUE(Remote()->IsFetching() && Record("remote-config").empty());
    program.Tap("ConsentScreen/accept");
    program.StepSeconds(0.5);
    EXPECT_TRUE(Remote()->IsRemoteConfigLoaded());
}

TEST_F(SdkServices, TheOlderFetchRaisesTheLoadedEventOrTheFailedOneAlsoWhenCancelled) {
    Enable("delayFetchUntilConsent");
    OnDevice("consent.json", "null");
    Start();
    int loaded = 0, failed = 0;
    Remote()->RemoteConfigLoadingSucceeded() += [&](const RemoteValues&) { ++loaded; };
    Remote()->RemoteConfigLoadingFailed() += [&] { ++failed; };
    // Asked while the start's own fetch is still held back by consent. Both end together, so the
    // loaded event is raised once and not twice.
    Remote()->FetchRemoteConfig();
    program.Tap("ConsentScreen/accept");
    program.StepSeconds(0.5);
    EXPECT_EQ(std::pair(loaded, failed), std::pair(1, 0));

    Remote()->FetchRemoteConfig();
    // Stopping the core cancels the open fetch, and the failed event is raised within this call:
    // the check follows without a step.
    Core::Deinitialize();
    EXPECT_EQ(std::pair(loaded, failed), std::pair(1, 1));
}

TEST_F(SdkServices, TheCoreRestartsWhileAnAskIsOpen) {
    OnDevice("consent.json", "null");
    Start();
    Core::Deinitialize();
    // The platform's screen stays open after the core has stopped, so it can still be answered.
    // The stopped core must pass nothing on to analytics.
    program.Tap("ConsentScreen/deny");
    program.StepSeconds(0.2);
    EXPECT_TRUE(Record("firebase-analytics").empty());

    Core::Initialize();
    program.StepSeconds(0.5);
    // The new core picks up the answer given in between and sends the refusal exactly once.
    EXPECT_THAT(Record("firebase-analytics"), Contains("setConsent false").Times(1));
}

TEST_F(SdkServices, TheNotificationThatOpenedTheAppIsReportedOnceWithThePublishersKeys) {
    // Each case gives the extras the app was opened with, the data that should be kept, and how
    // many log lines should report it. Without "google.message_id" the extras do not count as a
    // notification, so the same offer key is ignored in the second case.
    const struct {
        const char* extras;
        MessageData kept;
        int reported;
    } cases[] = {
        {R"({"google.message_id":"m1","quenmark.offer":"jam","from":"provider"})", {{"quenmark.offer", "jam"}}, 1},
        {R"({"quenmark.offer":"jam"})", {}, 0},
    };
    for (const auto& c : cases) {
        program.Restart();
        // The report is searched for among lines that include info lines, so the run must be a
        // development one before Start.
        platform::Device::Current().runKind = platform::RunKind::Development;
        OnDevice("launch-notification.json", c.extras);
        Start();
        EXPECT_EQ(Messaging()->LastMessageData(), c.kept);
        int received = 0;
        Messaging()->MessageReceived += [&](const auto&) { ++received; };
        // Fetching by hand must neither raise the event nor lose the data read at the start, so
        // the same content is compared before and after.
        Messaging()->FetchMessages();
        EXPECT_EQ(Messaging()->LastMessageData(), c.kept);
        EXPECT_EQ(std::tuple(received, Logged("contain new message")), std::tuple(0, c.reported));

        Core::Deinitialize();
        Core::Initialize();
        program.StepSeconds(0.5);
        EXPECT_EQ(Logged("contain new message"), c.reported) << "A restarted core must not report it again.";
    }
}

TEST_F(SdkServices, AMessageKeepsThePublishersKeysAndABadOneArrivesAsNone) {
    Start();
    std::vector<std::optional<MessageData>> received;
    Messaging()->MessageReceived += [&](const auto& data) { received.push_back(data); };
    // The first message carries data, from which the provider's "google.c.a" key is removed. The
    // second has no data at all, so the event comes with an empty optional and one error is
    // logged.
    for (const char* message : {R"({"data":{"quenmark.offer":"jam","google.c.a":"1"}})", R"({"notification":{}})"}) {
        OnDevice("push-message.json", message);
        // Each message needs its own wait, since the second one overwrites the file that the first
        // is read from.
        program.StepSeconds(1.2);
    }
    EXPECT_THAT(received, ElementsAre(MessageData{{"quenmark.offer", "jam"}}, std::nullopt));
    EXPECT_EQ(program.TakeErrors("Error while loading json"), 1);
}

TEST_F(SdkServices, ThePushTokenReachesAttributionAndNoLog) {
    platform::Device::Current().runKind = platform::RunKind::Development;
    Start();
    const std::optional<std::string> token = Messaging()->PushToken();
    ASSERT_TRUE(token);
    // Compares the start of the token only; what follows its first four characters in the record
    // is left open.
    EXPECT_THAT(Record("appsflyer"), Contains(HasSubstr("updateServerUninstallToken " + token->substr(0, 4))));
    // In a development run info lines are written too, so this search covers the most talkative
    // log.
    EXPECT_EQ(Logged(*token), 0);
    EXPECT_EQ(Logged("OnTokenFetchSucceeded"), 1);
}

TEST_F(SdkServices, APushTokenThatComesOnlyAfterACoreRestartStillReachesAttributionOnce) {
    OnDevice("settings.json", R"({"push": {"failingToken": true}})");
    Start();
    EXPECT_THAT(Record("appsflyer"), Not(Contains(HasSubstr("updateServerUninstallToken"))));

    OnDevice("settings.json", "{}");
    // The first restart fetches the token that failed before and hands it over. The second finds
    // it already delivered, so the record must still hold one such line.
    for (int restart = 0; restart < 2; ++restart) {
        Core::Deinitialize();
        Core::Initialize();
        program.StepSeconds(0.5);
    }
    EXPECT_THAT(Record("appsflyer"), Contains(HasSubstr("updateServerUninstallToken")).Times(1));
}

TEST_F(SdkServices, ThePermissionsThatTheAppDeclaresAreAskedForAtTheStartAndOnlyOnce) {
    using namespace Native::Permissions;
    const char notifications[] = "android.permission.POST_NOTIFICATIONS";
    // With the stored answers gone the prompt opens during the start, which the tap on the sheet
    // below relies on.
    base::DeleteFile(program.DataFolder() + "/device/permissions.json");
    Start();
    std::vector<std::pair<std::string, PermissionStatus>> answers;
    const auto service = Core::GetService<INativePermissionsService>();
    // Added before the sheet is answered, so the answer to the request made at the start is heard
    // as well.
    service->PermissionRequestCompleted +=
        [&](const NativePermission& answer) { answers.emplace_back(answer.Name, answer.Status); };
    program.Tap("PermissionSheet/deny");
    program.Step(2);
    EXPECT_THAT(Record("permissions"), ElementsAre("requestAllPermissions com.pvl.supermarket"));
    EXPECT_FALSE(service->IsPermissionGranted(notifications));

    service->RequestRuntimePermission(notifications);
    program.Step(2);
    EXPECT_THAT(answers, ElementsAre(Pair(notifications, PermissionStatus::Denied),
                                     Pair(notifications, PermissionStatus::Denied)))
        << "the second answer comes from the stored one, without the prompt";
}

TEST_F(SdkServices, ThePermissionsServiceIsKnownByItsOwnClass) {
    // Changes the log filter in the shipped configuration, because the line counted below is
    // written during the start, before a test could patch a running core.
    program.Ship(
        base::ReplaceAll(engine::Resources::LoadBytes("Core/config.json"), "\"typeFilter\": 6", "\"typeFilter\": 7"));
    Start();
    // The log names the concrete class, while the lookup below goes through the interface; both
    // must lead to the one service.
    EXPECT_EQ(Logged("initialize service synchronously: AndroidNativePermissionsService"), 1);
    EXPECT_TRUE(Core::GetService<Native::Permissions::INativePermissionsService>()) << "found by what it implements";
}

TEST_F(SdkServices, EveryCallerOfTheReviewPromptHearsItsEndOnce) {
    Start();
    int first = 0, second = 0;
    const auto review = Core::GetService<RateMe::IRateMeService>();
    review->LaunchReviewFlow([&] { ++first; });
    // The prompt is already open, so this call joins it instead of opening another. One answer
    // then calls both callbacks.
    review->LaunchReviewFlow([&] { ++second; });
    program.Step(2);
    program.Tap("ReviewSheet/star5");
    program.StepSeconds(0.2);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1)) << "one answer ends every wait";
    // Rating has already ended both waits, but the sheet can still be closed. That adds
    // "dismissed" to the record and must not call the callbacks again.
    program.Tap("ReviewSheet/later");
    program.StepSeconds(0.2);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
    EXPECT_THAT(Record("review"), ElementsAre("rated 5", "dismissed"));
}

TEST_F(SdkServices, TheSocialNetworkStartsOnceTheIdentifierIsKnownAndThenGetsTheEventsThatWaited) {
    OnDevice("consent.json", "null");
    Start();
    const auto social = Core::GetService<Facebook::IFacebookService>();
    // Events logged before the network has started are held back and sent in the same order after
    // "ActivateApp". The purchase below is the exception: it does not appear in the record.
    social->LogEvent("early");
    social->LogCompletedTutorial("shop", false);
    social->LogPurchase(0.99f, "USD");
    bool initialized = false;
    // The handler looks at the record at the moment the event is raised. The tutorial event being
    // the last line shows that the waiting events are sent before the game hears of the start.
    social->SdkInitialized += [&] {
        initialized = true;
        EXPECT_THAT(Record("facebook").back(), HasSubstr("fb_mobile_tutorial_completion"));
    };
    EXPECT_THAT(Record("facebook"), testing::IsEmpty()) << "the identifier's consent is not known yet";

    // Starts the network again on every consent change, while the record may hold only one "Init"
    // line; further calls must have no effect.
    Consents()->ConsentChanged += [&](ConsentType) { social->InitializeSdk(); };
    program.Tap("ConsentScreen/deny");
    program.StepSeconds(0.2);
    EXPECT_TRUE(initialized);
    EXPECT_THAT(
        Record("facebook"),
        ElementsAre("Init 000000000000000 locale=en_US logging=false", "SetAutoLogAppEventsEnabled false",
                    "SetAdvertiserTrackingEnabled true", "ActivateApp", "LogAppEvent early null null",
                    R"(LogAppEvent fb_mobile_tutorial_completion null {"fb_content_id":"shop","fb_success":0})"))
        << "one start, no data-processing options without consent, and no purchase from before";
}

TEST_F(SdkServices, ALoginCoversTheGameAndItsAnswerShowsNoToken) {
    Start();
    const auto social = Core::GetService<Facebook::IFacebookService>();
    std::vector<std::string> views;
    social->ViewWillShow += [&] { views.push_back("covered"); };
    social->ViewClosed += [&] { views.push_back("shown"); };
    // An optional keeps a missing answer apart from an answer that says the login failed.
    std::optional<Facebook::LoginResult> login;
    social->FacebookLogin({}, [&](const Facebook::LoginResult& result) { login = result; });
    program.Step(2);
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->IsLoggedIn && social->IsLoggedIn());
    EXPECT_EQ(login->AccessTokenString.size(), 32u);
    EXPECT_THAT(login->ToString(), HasSubstr("AccessToken present"));
    // The result does carry the full token, 32 characters long, but its text form only says that
    // one is present. This keeps the token out of a log that prints the result.
    EXPECT_EQ(login->ToString().find(login->AccessTokenString), std::string::npos);
    EXPECT_THAT(views, ElementsAre("covered", "shown"));

    social->FacebookLogout();
    EXPECT_FALSE(social->IsLoggedIn());
}

// Plays the settings of an older configuration from two maps that a test fills, one for Android
// and one for iOS. Samsung has no keys. The getters throw std::out_of_range for a missing key, so
// the importing code must ask the matching ContainsKey method first.
struct OlderSettings : IVantsdkConfigurationImporter {
    std::string GetValueAndroid(const std::string& key) const override { return android.at(key); }
    std::string GetValueSamsung(const std::string&) const override { return ""; }
    std::string GetValueIos(const std::string& key) const override { return ios.at(key); }
    bool ContainsKeyAndroid(const std::string& key) const override { return android.contains(key); }
    bool ContainsKeySamsung(const std::string&) const override { return false; }
    bool ContainsKeyIos(const std::string& key) const override { return ios.contains(key); }

    std::map<std::string, std::string> android, ios;
};

TEST_F(SdkServices, AnExceptionObjectIsNotSentToTheCrashReporter) {
    platform::Device::Current().runKind = platform::RunKind::Development;
    Start();
    const auto crashes = Core::GetService<IFirebaseCrashlyticsService>();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    crashes->LogException(std::runtime_error("shelf fell"));
#pragma GCC diagnostic pop
    crashes->LogException("till jammed");
    EXPECT_EQ(Logged("AndroidFirebaseCrashlyticsService LogException Exception 'shelf fell' not sent. Method obsolete"),
              1);
    EXPECT_THAT(Record("crashlytics"), Not(Contains(HasSubstr("shelf fell"))));
    EXPECT_THAT(Record("crashlytics"), Contains(HasSubstr("till jammed")));
}

TEST_F(SdkServices, ManualPushIsImportedOnlyWhenThePlatformsAgree) {
    using Values = std::map<std::string, std::string>;
    // A key missing on both platforms imports as false, and a key on one platform is enough to
    // decide. "True" and "true" are both accepted. When Android says true and iOS says false, the
    // import is refused and the node keeps false.
    const struct {
        Values android, ios;
        bool imported, pushManual;
    } cases[] = {
        {{}, {}, true, false},
        {{{"push_manual", "True"}}, {}, true, true},
        {{}, {{"push_manual", "true"}}, true, true},
        {{{"push_manual", "true"}}, {{"push_manual", "false"}}, false, false},
    };
    for (const auto& c : cases) {
        OlderSettings settings;
        settings.android = c.android;
        settings.ios = c.ios;
        Firebase::Configuration::FirebaseCloudMessagingConfigNode node;
        EXPECT_EQ(node.ImportConfigurationFromVantsdk(settings), c.imported);
        EXPECT_EQ(node.pushManual, c.pushManual);
    }
    // Counted after the loop, so it covers all four cases: only the one in which the platforms
    // disagree may log the error.
    EXPECT_EQ(program.TakeErrors("is not equal to value in iOS plist"), 1);
}

} // namespace
} // namespace Halvern
