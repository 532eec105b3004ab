#include "base/Files.h"
#include "engine/scene/Application.h"
#include "platform/Device.h"
#include "sdk/services/ServicesTypes.h"
#include "standins/StandIns.h"
#include "standins/device/Plugin.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern {
namespace {

using testing::Contains, testing::HasSubstr;

struct ServicePanels : testing::Test {
    ServicePanels() { program.StepSeconds(0.5); }

    /// Shows the tester GUI with the panel open.
    void Open(const std::string& panel) {
        // Tapping a title toggles its foldout, so a panel that is already open must be left alone
        // or the tap would close it.
        TesterGUI::TesterGUIProgram::Service()->Show();
        // The last panel opened opens again by itself.
        if (!TesterGUI::TesterGUIProgram::Find(panel).As<engine::elements::Foldout>()->IsExpanded())
            program.Tap(panel + "/title");
    }
    bool Logged(std::string_view part) const { return program.HasLogged(part); }
    static std::vector<std::string> Record(const char* name) { return standins::DeviceRecord(name).Lines(); }

    // A development run, whose log keeps the panels' info lines.
    TesterGUI::TesterGUIProgram program{[](auto&) {
        platform::Device::Current().runKind = platform::RunKind::Development;
        standins::InstallStandIns();
        RegisterServicesTypes();
    }};
};

TEST_F(ServicePanels, TheTestEventReachesAnalyticsWithItsTypedParameters) {
    Open("FirebaseSDK");
    program.Tap("Test Event");
    EXPECT_TRUE(Logged("FirebaseSDKFoldout :: Test Event"));
    EXPECT_THAT(Record("firebase-analytics"), Contains("logEvent testEvent {keyA=1 keyB=val2 keyC=15}"));
}

TEST_F(ServicePanels, TheCrashButtonHasTheCrashReporterRecordACrashAndEndsTheApp) {
    // Accepted in advance, then refused: without consent the report stays on the phone.
    for (const char* sent : {"", " (unsent: collection is off)"}) {
        // Names the pass in a failure message, since both passes run the same checks.
        SCOPED_TRACE(sent);
        Open("FirebaseCrashlytics");
        program.Tap("Crash");
        EXPECT_TRUE(Logged("FirebaseCrashlyticsFoldout :: CrashTest"));
        // Only the last line of the record is compared, because the record still holds the crash
        // of the first pass when the second one runs.
        EXPECT_EQ(Record("crashlytics").back(),
                  std::string("uncaughtException main java.lang.Exception: This is a test crash, ignore.") + sent);
        EXPECT_TRUE(engine::Application::IsQuitting());

        // The refusal is written before the restart so that the services of the next pass start
        // with it. The second pass then expects the "unsent" ending on the same crash line.
        base::ReplaceFile(program.DataFolder() + "/device/consent.json", R"({"*": false})");
        program.Restart();
        program.Boot();
        program.StepSeconds(0.5);
    }
}

TEST_F(ServicePanels, TheFetchLogsEveryRemoteValue) {
    base::ReplaceFile(program.DataFolder() + "/device/remote-config.json",
                      R"({"CORE_CONFIG_DIFF": "", "COLOUR": "red"})");
    Open("FirebaseRemoteConfig");
    program.Tap("Fetch Remote Config");
    // The tap only begins the fetch; its answer needs this half second before the values can be in
    // the log.
    program.StepSeconds(0.5);
    EXPECT_TRUE(Logged("FirebaseRemoteConfigFoldout :: Fetch Remote Config"));
    EXPECT_TRUE(Logged("FirebaseRemoteConfigFoldout :: Config Received :\n"));
    EXPECT_TRUE(Logged("FirebaseRemoteConfigFoldout :: COLOUR=red"));
}

TEST_F(ServicePanels, TheReviewPromptOpensAndFinishes) {
    Open("Rate Me");
    program.Tap("Launch Review Flow");
    program.StepSeconds(0.2);
    program.Tap("CloseButton");
    program.Tap("later");
    EXPECT_THAT(Record("review"), Contains("dismissed"));
}

TEST_F(ServicePanels, TheSocialPanelLogsInAndOutWithoutShowingTheTokens) {
    Open("Facebook");
    program.Tap("Initialize/title");
    program.Tap("Initialize/Initialize");
    program.Tap("Login/title");
    program.Tap("Login/Login");
    program.StepSeconds(1);
    program.Tap("Is Login In");
    program.Tap("Logout");
    EXPECT_TRUE(Logged("FACEBOOK LOGGED IN? :: True whole result"));
    EXPECT_TRUE(Logged("FACEBOOK LOGGED IN? :: True"));
    EXPECT_THAT(Record("facebook"), Contains("LogOut"));
    // The token is looked up by name instead of written out here, and the whole log is searched
    // for it, not just the panel's own lines.
    const std::string token = standins::InstallId("facebook-token");
    for (const base::LogLine& line : program.Log())
        EXPECT_THAT(line.text, testing::Not(HasSubstr(token)));
}

} // namespace
} // namespace Halvern
