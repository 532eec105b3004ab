/*
 * Runs the whole SDK core in the test process and checks how patches change its configuration.
 * Each test ships a JSON text through the fixture, applies patches with ConfigTools, and compares
 * the typed node, the raw property tree, the logged errors and the patch files under the data
 * folder. A patch applied with true is stored together with a counter patch, and a restart then
 * shows whether that pair is taken up or dropped. The later tests patch the logger's own node to
 * see filters follow the configuration.
 */
#include "base/Files.h"
#include "base/Gzip.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern {
namespace {

struct ShopNode : ConfigNode {
    static void Describe(base::TypeBuilder<ShopNode>& type) {
        type.Base<ConfigNode>().Field("a", &ShopNode::a).Field("b", &ShopNode::b).Field("list", &ShopNode::list);
    }
    std::string Key() const override { return "shop"; }
    // Describe ties these members to the JSON names, so a patch can write to a node that a caller
    // already holds.
    int a = 0, b = 0;
    std::vector<int> list;
};

struct SdkConfig : testing::Test {
    SdkConfig() { program.Ship(R"({"shop":{"a":1,"b":2,"list":[1]},"extra":{"x":1,"y":2}})"); }

    static std::shared_ptr<ShopNode> Node() { return Core::Config()->GetConfigNode<ShopNode>("shop"); }
    // No node class here covers "extra", so it is read back as text, which also compares the order
    // of its keys.
    static std::string Extra() { return Json::GetJsonFromPropertyTree(*Core::Config()->GetPropertyTree("extra")); }
    std::string File(const char* name) const { return program.DataFolder() + "/files/" + name; }

    test::SdkProgram program;
};

TEST_F(SdkConfig, APatchChangesTheHeldNodeReplacesTheLastPatchAndSurvivesARestart) {
    auto node = Node();
    int updates = 0;
    node->UpdatedExternally += [&] { ++updates; };
    ConfigTools::ApplyPatch(R"({"shop":{"a":5}})", true);
    EXPECT_EQ(node->a, 5);
    // A stored patch takes the place of the one before it, so a falls back from 5 to the shipped 1
    // while b becomes 7. The repeated call changes nothing and must not raise the event: three
    // calls, two updates.
    ConfigTools::ApplyPatch(R"({"shop":{"b":7}})", true);
    ConfigTools::ApplyPatch(R"({"shop":{"b":7}})", true);
    EXPECT_EQ(std::tuple(node->a, node->b, updates), std::tuple(1, 7, 2));
    // The counter patch holds the shipped values of just what the current patch changed; a is no
    // longer part of it.
    EXPECT_EQ(base::ReadFile(File("lastCounterPatch.json")), R"({"shop":{"b":2}})");

    node = nullptr;
    program.Restart();
    EXPECT_EQ(Node()->b, 7);

    // The stored patch counts only for the configuration it was made for. With another hash the
    // next start drops both files and the patch id, and b shows the shipped 2 again.
    engine::Preferences::SetString("Core_PatchedConfigHash", "of another build");
    program.Restart();
    EXPECT_EQ(Node()->b, 2);
    EXPECT_FALSE(base::FileExists(File("lastPatch.json")) || base::FileExists(File("lastCounterPatch.json")));
    EXPECT_EQ(engine::Preferences::GetString("Core_LastPatchId"), "");
}

TEST_F(SdkConfig, RollingBackRestoresWhatWasShipped) {
    ConfigTools::ApplyPatch(R"({"extra":{"x":9},"added":{"k":1}})", true);
    // Null removes the key as a whole. The empty patch afterwards must bring back y too, which no
    // patch had named.
    ConfigTools::ApplyPatch(R"({"extra":null,"added":{"k":2}})", true);
    EXPECT_FALSE(Core::Config()->ContainsPropertyTreeKey("extra"));
    ConfigTools::ApplyPatch("{}", true);
    EXPECT_EQ(Extra(), R"({"x":1,"y":2})");
    EXPECT_FALSE(Core::Config()->ContainsPropertyTreeKey("added"));
}

TEST_F(SdkConfig, ABadPatchIsReportedAndTheRestApplies) {
    const auto node = Node();
    ConfigTools::ApplyPatch("not json", true);
    EXPECT_EQ(program.TakeErrors("Unable to apply patch. Invalid json format."), 1);
    // Inside a list, the keys of a patch object are indices. The huge index and the unknown field
    // are each reported, and a still becomes 3.
    ConfigTools::ApplyPatch(R"({"shop":{"list":{"999999999":1},"nothing":1,"a":3}})", false);
    EXPECT_EQ(program.TakeErrors("is not a list index") + program.TakeErrors("Could not find field `nothing`"), 2);
    ConfigTools::ApplyPatch(R"({"shop":{"list":{"2":8}}})", false);
    // Index 2 lengthens [1] to [1, 0, 8], filling the gap with 0. The 3 stays because a patch
    // applied with false is not undone by the next one.
    EXPECT_EQ(std::tie(node->a, node->list), std::tuple(3, std::vector{1, 0, 8}));
    EXPECT_FALSE(base::FileExists(File("lastPatch.json")));
}

TEST_F(SdkConfig, APatchThatCannotBeMergedChangesAndStoresNothing) {
    const auto node = Node();
    // The change to a comes first and is valid by itself, the second key clashes with what exists.
    // Reading "1" afterwards proves that merging is all or nothing, and lets both patches run from
    // the same state.
    for (const char* patch : {R"({"shop":{"a":5},"shop/list":1})", R"({"shop":{"a":5},"extra/x":{"k":1}})"}) {
        ConfigTools::ApplyPatch(patch, true);
        EXPECT_EQ(program.TakeErrors("Unable to apply patch."), 1);
        EXPECT_EQ(Core::Config()->GetProperty("shop/a")->Value(), "1");
        EXPECT_FALSE(base::FileExists(File("lastPatch.json")));
    }
}

TEST_F(SdkConfig, AListenerThatThrowsDoesNotKeepThePatchFromOtherNodes) {
    program.Ship(R"({"first":{"a":1},"shop":{"a":1}})");
    const auto first = Core::Config()->GetConfigNode<ShopNode>("first"), second = Node();
    first->UpdatedExternally += [] { throw base::Error("boom"); };
    ConfigTools::ApplyPatch(R"({"first":{"a":5},"shop":{"a":5}})", true);
    EXPECT_EQ(program.TakeErrors("boom"), 1);
    EXPECT_EQ(second->a, 5);
}

TEST_F(SdkConfig, ACorruptStoredPatchIsDropped) {
    ConfigTools::ApplyPatch(R"({"shop":{"a":5}})", true);
    base::ReplaceFile(File("lastPatch.json"), "garbage");
    program.Restart();
    EXPECT_EQ(Node()->a, 1);
    EXPECT_EQ(program.TakeErrors("Corrupted config file."), 1);
    EXPECT_FALSE(base::FileExists(File("lastPatch.json")));
}

TEST_F(SdkConfig, AFailedWriteKeepsTheStoredPairAndStillPatchesThisRun) {
    ConfigTools::ApplyPatch(R"({"shop":{"a":5}})", true);
    // A folder under the name of the temporary file makes the write fail. The files must go on
    // describing the first patch, although the running configuration already has b = 7.
    base::CreateFolder(File("lastPatch.json.new"));
    ConfigTools::ApplyPatch(R"({"shop":{"b":7}})", true);
    EXPECT_EQ(program.TakeErrors("Could not save patch on the disk"), 1);
    EXPECT_EQ(Node()->b, 7);
    EXPECT_EQ(base::ReadFile(File("lastCounterPatch.json")), R"({"shop":{"a":1}})");
}

TEST_F(SdkConfig, LogFiltersFollowPatchesAlsoWhenLoadingLogs) {
    const std::string key = "Halvern.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, LoggerConfigurator";
    program.Ship("");
    program.WriteAsset("Core/compressed_config.bytes", base::Gzip("{\"" + key + "\":{}}"));
    ASSERT_TRUE(Core::IsInitialized());
    EXPECT_TRUE(program.HasLogged("Loaded local config from compressed file."));
    // The message is a function so that a filtered line costs nothing to build. Were it called,
    // the comma expression would record a failure and still return a text.
    Log::Info([] { return ADD_FAILURE() << "built although filtered", ""; });

    // The second category is the class that GoogleTest generates from the suite and test names, so
    // renaming this test means changing the text. Its own rule wins over the one for "Halvern":
    // priority 4 is dropped, 5 passes.
    ConfigTools::ApplyPatch("{\"" + key +
                                R"(":{"releaseBuildFilterSettings":{"typeFilter":7,"autogenerateCategories":true},
        "customCategories":[{"category":"Halvern","logTypeFilter":4},
            {"category":"Halvern.SdkConfig_LogFiltersFollowPatchesAlsoWhenLoadingLogs_Test","minimumPriority":5}]}})",
                            false);
    Log::InfoFormat(4, "priority {0}", 4);
    Log::InfoFormat(5, "priority {0}", 5);
    EXPECT_FALSE(program.HasLogged("priority 4"));
    EXPECT_TRUE(program.HasLogged("priority 5"));
}

/// A rule for the configuration's namespace or for its class reaches every line that the configuration logs.
struct ConfigCategory : SdkConfig, testing::WithParamInterface<const char*> {};

TEST_P(ConfigCategory, ARuleForTheConfigurationsCategoryReachesItsLines) {
    const std::string key = "Halvern.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, LoggerConfigurator";
    const std::string patch = "{\"" + key +
                              R"(":{"releaseBuildFilterSettings":{"typeFilter":7,"autogenerateCategories":true},
        "customCategories":[{"category":")" +
                              GetParam() + R"(","logTypeFilter":2}]}})";
    program.Ship("{\"" + key + "\":{}}");
    ASSERT_TRUE(Core::IsInitialized());
    ConfigTools::ApplyPatch(patch, true);
    // The first call installs the rule; the repeat and the broken text then provoke the two lines
    // that it must hold back.
    ConfigTools::ApplyPatch(patch, true);
    ConfigTools::ApplyPatch("{not json", true);
    EXPECT_FALSE(program.HasLogged("New patch is identical to currently applied one")) << "the rule allows warnings";
    EXPECT_FALSE(program.HasLogged("Unable to apply patch"));
    Log::Info("a line from elsewhere");
    EXPECT_TRUE(program.HasLogged("a line from elsewhere"));
}

INSTANTIATE_TEST_SUITE_P(Rules, ConfigCategory, testing::Values("Halvern.Config", "Halvern.Config.ConfigTools"));

} // namespace
} // namespace Halvern
