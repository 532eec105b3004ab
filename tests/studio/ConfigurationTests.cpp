/*
 * Follows a configuration from its download to the choice of networks. Initialize reads the served
 * document, and a good one is kept in the preferences for a later start without a connection.
 * Restart separates the cases, so that a result comes from the stored or served document and not
 * from what the last run held in memory. The last tests cover the order in which networks are
 * given out and the answer to the consent dialog.
 */
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "platform/bridge/Bridge.h"
#include "tests/studio/StudioTest.h"

namespace mossel {
namespace {

using StudioConfiguration = StudioTest;

TEST_F(StudioConfiguration, AnOfflineFirstStartFailsAndCanBeRetried) {
    platform::Device::Current().isOnline = false;
    EXPECT_FALSE(Initialize());
    for (const char* line :
         {"error occurred while downloading: ", "couldn't download any config", "mossel plugin is not initialized!"})
        EXPECT_EQ(program.TakeErrors(line), 1) << line;
    program.TakeErrors("trying to reach a backup");
    // An id of -1 means that there is no network; asking too early does not throw.
    EXPECT_EQ(Mossel::NextAdNetworkForType("video").NetworkId, -1);

    platform::Device::Current().isOnline = true;
    EXPECT_TRUE(Initialize({.meta = Meta({{"lives", "3"}, {"delay", "30s"}, {"easy", "True"}})}));
    EXPECT_EQ(Mossel::AppKey(), "app");
    EXPECT_EQ(Mossel::GetMetadataValue("lives", 0), 3);
    EXPECT_TRUE(Mossel::GetMetadataValue("easy", false));
    // "30s" is not a whole number, so the caller's default of 7 comes back and one error is
    // logged. The leading 30 is not used.
    EXPECT_EQ(Mossel::GetMetadataValue("delay", 7), 7);
    EXPECT_EQ(program.TakeErrors("converting error"), 1);
}

TEST_F(StudioConfiguration, ABadDocumentLeavesTheLastGoodOneForAnOfflineStart) {
    const Document good{.networks = Network(1, "A", "0.5")};
    EXPECT_TRUE(Initialize(good));

    for (const std::string& bad : {Document{.timestamp = ""}.Text(),
                                   Document{.networks = Network(1, "B", "heavy")}.Text(), std::string("{\"app")}) {
        // A bad document makes the start fail even though a good one is stored. The stored text is
        // used only in the offline start below, and no bad document may have overwritten it.
        program.Restart();
        Serve("key/config.json", bad);
        EXPECT_FALSE(Initialize()) << bad;
        EXPECT_GT(program.TakeErrors("mossel"), 0);
    }

    program.Restart();
    platform::Device::Current().isOnline = false;
    EXPECT_TRUE(Initialize());
    program.TakeErrors("download");
    EXPECT_TRUE(Mossel::IsAdNetworkSupported("A"));
    EXPECT_EQ(engine::Preferences::GetString("_mossel_config_backup"), good.Text());
}

TEST_F(StudioConfiguration, EachStrategyGoesThroughItsNetworks) {
    // In a script, "+" and "-" report the last network as a success or a failure, and a letter is the next one.
    const struct {
        std::string meta;
        std::array<const char*, 3> weights;
        std::string script;
    } cases[] = {
        {Meta({{"show_type", "0"}}), {"0", "2", "0"}, "BBBBB"},
        {Meta({{"show_type", "1"}}), {"1", "5", "5"}, "B+C+A+B"},
        {Meta({{"show_type", "2"}, {"A", "2"}, {"C", "0"}}), {"5", "3", "1"}, "A+A+B+A+A+B"},
        {Meta({{"show_type", "3"}}), {"5", "3", "1"}, "A+A-B-C+A"},
    };
    for (const auto& [meta, weights, script] : cases) {
        program.Restart();
        ASSERT_TRUE(Initialize(
            {Network(1, "A", weights[0]) + "," + Network(2, "B", weights[1]) + "," + Network(3, "C", weights[2]), "",
             meta}));
        std::string played, last;
        for (const char step : script) {
            if (step == '+')
                Mossel::ReportAdNetworkSuccess("interstitial", last);
            else if (step == '-')
                Mossel::ReportAdNetworkFail("interstitial", last);
            // A letter in the script only asks for a network; what is added is the name that came
            // back. So played equals the script only if every choice was the expected one.
            played += std::isalpha(step) ? last = Mossel::NextAdNetworkForType("interstitial").NetworkName
                                         : std::string(1, step);
        }
        EXPECT_EQ(played, script) << meta;
    }
}

TEST_F(StudioConfiguration, NoNetworkIsGivenWhenEveryCountIsZero) {
    // A is the only network and its count is 0, so the search has to end without a result instead
    // of going round for ever.
    ASSERT_TRUE(Initialize({Network(1, "A", "5"), "", Meta({{"show_type", "2"}, {"A", "0"}})}));
    EXPECT_EQ(Mossel::NextAdNetworkForType("interstitial").NetworkId, -1);
    EXPECT_EQ(program.TakeErrors("couldn't find ad type by id."), 1);
}

TEST_F(StudioConfiguration, TheConsentDialogHearsOnePress) {
    std::vector<std::string> opened;
    engine::Application::UrlOpened() += [&](const std::string& url) { opened.push_back(url); };
    RegisterMosselTypes();
    EXPECT_TRUE(Mossel::ShowGdprWindow());
    EXPECT_EQ(program.TakeErrors("Native Messages not supported"), 1);
    // Three messages arrive but only one address may be opened, so an answer that is sent again
    // has no further effect.
    for (const char* button : {"yes", "0", "0"})
        platform::Bridge::SendMessage("NativeMessages", "OnDialogPopUpCallBack", button);
    program.Step(2);
    EXPECT_THAT(opened, testing::ElementsAre(testing::EndsWith("/privacy")));
}

} // namespace
} // namespace mossel
