#include "platform/Device.h"
#include "sdk/core/activity/IActivityService.h"
#include "sdk/core/config/SerializedConfigNode.h"
#include "sdk/core/contracts/IPluginsService.h"
#include "sdk/core/frame/Waits.h"
#include "sdk/core/json/GenericData.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/json/JsonSchemaGenerator.h"
#include "sdk/core/localization/MessageDialogContent.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/core/metadata/BuildInfo.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"
#include "sdk/core/pools/ScenePools.h"
#include "sdk/core/utility/FileUtility.h"
#include "sdk/core/utility/FontUtility.h"
#include "sdk/core/utility/NativeProxyUtility.h"
#include "sdk/core/utility/SimpleGuid.h"
#include "sdk/core/utility/TextUtility.h"
#include "sdk/core/utility/UIElementExtensions.h"
#include "sdk/core/worker/Worker.h"
#include "standins/device/DeviceStandIn.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern {
namespace {

struct SdkFacade : testing::Test {
    test::SdkProgram program;
    ModuleTypes types{"Test"};
};

struct FakePlugins : CoreService, Plugins::IPluginsService, Plugins::IConfig, Plugins::ITracking {
    void OnInitialize() override {}
    void OnDeinitialize() override {}
    IConfig& Config() override { return *this; }
    ITracking& Tracking() override { return *this; }
    std::string GetParameter(const std::string& key, const std::string&) const override {
        return key == "CORE_CONFIG_DIFF" ? patch : "";
    }
    void LogEvent(const std::string& name) override { events += name; }

    std::string patch = R"({"n":1})";
    std::string events;
};

TEST_F(SdkFacade, ThePluginsServicePatchesReportsTamperingAndDrivesTheActivity) {
    types.Class<FakePlugins, CoreService, Plugins::IPluginsService>("Halvern.TestPlugins.TestPluginsService",
                                                                    RequiredServicesAttribute{});
    program.Ship(R"({"n":0})");
    const auto plugins = Core::GetService<FakePlugins>();
    EXPECT_EQ(plugins->events, "core_config_hash_mismatch");
    EXPECT_EQ(Core::Config()->GetProperty("n")->Value(), "1");
    plugins->patch = R"({"n":2})";
    plugins->NewConfigDownloaded();
    EXPECT_EQ(Core::Config()->GetProperty("n")->Value(), "2");

    std::vector<bool> exits;
    const Callback<bool> note = [&](bool result) { exits.push_back(result); };
    plugins->DisableAllTouches();
    Core::Activity()->Enter();
    Core::Activity()->Exit(true, note);
    EXPECT_TRUE(Core::Activity()->IsEntered() && exits.empty());
    plugins->EnableAllTouches();
    Core::Activity()->Exit(true, note);
    EXPECT_THAT(exits, testing::ElementsAre(true, false));
    EXPECT_EQ(program.TakeErrors("Trying to exit Activity when it was not entered."), 1);
}

TEST_F(SdkFacade, ABackgroundWriteCallsBackOnlyWhenItSucceeded) {
    constexpr TargetDirectory Folder = TargetDirectory::Cache;
    std::atomic<int> written = 0;
    FileUtility::CreateDirectory("occupied", Folder);
    FileUtility::WriteTextFileAsync("occupied", "text", Folder, [&] { written += 10; });
    FileUtility::WriteTextFileAsync("new/file", "text", Folder, [&] { ++written; });
    program.Step();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(FileUtility::ReadTextFile("new/file", Folder), "text");
    EXPECT_EQ(program.TakeErrors("occupied"), 1);
}

TEST_F(SdkFacade, LinksFollowTheDevicesLanguage) {
    standins::InstallDevice();
    const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    for (const auto& [language, link] : {std::pair("ar", "https://halvern.test/ar/privacy?layout=mobile"),
                                         std::pair("de", "https://halvern.test/privacy?layout=mobile")}) {
        platform::Device::Current().language = language;
        Metadata::SystemLocaleProvider::Initialize();
        EXPECT_EQ(metadata->GetPrivacyPolicyUrl(true), link);
    }
    EXPECT_EQ(JenkinsJobStarter::BuildInfo::BuildDateTime(), base::DateTime::From(2026, 12, 18, 7, 5, 9));
}

/// A small letter undoes its capital.
struct Letter : Worker::Task {
    Letter(char letter, std::string& done) : letter(letter), done(done) {}
    void Execute() override {
        done += letter;
        Success();
    }
    bool WouldCancel(const Task& other) const override {
        return letter - 32 == static_cast<const Letter&>(other).letter;
    }
    bool IsTheSameAs(const Task& other) const override { return letter == static_cast<const Letter&>(other).letter; }

    char letter;
    std::string& done;
};

TEST_F(SdkFacade, AWorkerDropsTasksThatComeToNothing) {
    for (const auto& [queued, run] : {std::pair("ABC", "ABC"), std::pair("ABbaC", "C"), std::pair("ABAC", "AC")}) {
        std::string done;
        Worker::Worker<Letter> worker;
        worker.Lock();
        for (const char letter : std::string_view(queued))
            worker.RegisterTask(std::make_shared<Letter>(letter, done));
        worker.Unlock();
        EXPECT_EQ(done, run);
    }
}

struct IRule {
    virtual ~IRule() = default;
};

struct Rule : IRule {
    static void Describe(base::TypeBuilder<Rule>& type) {
        type.Implements<IRule>().Field("x", &Rule::x).Field("next", &Rule::next);
    }
    int x = 5;
    std::vector<std::shared_ptr<IRule>> next;
};

struct RulesNode : SerializedConfigNode {
    static void Describe(base::TypeBuilder<RulesNode>& type) {
        type.Base<SerializedConfigNode>().Field("rule", &RulesNode::rule);
    }
    std::string Key() const override { return "rules"; }
    std::shared_ptr<IRule> rule = std::make_shared<Rule>();
};

TEST_F(SdkFacade, PolymorphicFieldsPassThroughGenericDataAndTheSchema) {
    types.Interface<IRule>("Test.IRule");
    types.Class<Rule>("Test.Rule");
    RulesNode node;
    GenericData::FillGenericDataForObject(node, {&base::TypeOf<RulesNode>(), &node});
    node.rule = nullptr;
    EXPECT_THAT(Json::SerializeToString(node),
                testing::StartsWith(R"({"rule":{"core_InstanceType":"Test.Rule, Test","x":5,"next":[]},)"));

    const Schema schema = JsonSchemaGenerator::Generate(base::TypeOf<RulesNode>());
    EXPECT_THAT(schema.GetFieldDefinition("rule", &base::TypeOf<RulesNode>())->possibleTypesId,
                testing::ElementsAre("Test.Rule"));
    EXPECT_TRUE(schema.GetFieldDefinition("", &base::TypeOf<std::vector<std::shared_ptr<IRule>>>())->isGeneric);
    EXPECT_EQ(schema.GetTypeDefinitionForRef("int")->type, "integer");
}

TEST_F(SdkFacade, ALocalizedTextIsComputedOncePerBatch) {
    UI::PredefinedWindows::MessageDialogContent dialog{.title = "OLD", .buttons = {"OK", "NO"}};
    dialog.Validate();
    EXPECT_EQ(dialog.buttonsContent.at(1).Value(), "NO");

    Localization::LocalizedText& text = dialog.titleContent;
    int updates = 0;
    text.ValueUpdated += [&] { ++updates; };
    text.BeginBatchEdit();
    text.SetRawString("{3}");
    text.SetRawStringParameter(3, "x");
    text.EndBatchEdit();
    EXPECT_EQ(std::tuple(updates, text.ToString(), text.Parameters().size()), std::tuple(1, "{3}", 4u));
}

TEST_F(SdkFacade, PoolsAndProxiesNeverHandOutWhatWasDestroyed) {
    program.WriteAsset("Crate.json", "{}");
    TemplateObjectPool<> pool("Crate", false);
    pool.maximumInactiveElements = 1;
    const auto kept = pool.Get(), surplus = pool.Get();
    pool.Release(kept);
    pool.Release(surplus);
    EXPECT_EQ(pool.Get(), kept);
    pool.Release(kept);
    kept->Destroy();
    program.Step();
    EXPECT_FALSE(surplus);
    EXPECT_TRUE(pool.Get());

    using Proxies = Native::NativeProxyUtility;
    const auto proxy = Proxies::GetOrAddNativeProxy<engine::Component>("Listener");
    EXPECT_EQ(Proxies::GetOrAddNativeProxy<engine::Component>("Listener"), proxy);
    EXPECT_TRUE(Proxies::RemoveNativeProxy<engine::Component>("Listener"));
    EXPECT_NE(Proxies::GetOrAddNativeProxy<engine::Component>("Listener"), proxy);
}

struct Crate : engine::Component {};

TEST_F(SdkFacade, ATypedTemplatePoolPlacesItsInstancesAndCallsBackUntypedFirst) {
    base::RegisterType<Crate, engine::Component>("Test.Crate");
    program.WriteAsset("Crate.json", R"({"scale": 2, "components": [{"type": "Test.Crate"}]})");
    const auto shelf = engine::SceneObject::Create("Shelf");
    shelf->SetLocalScale(base::Vec3::One * 4);
    for (const auto& [applyScale, localScale] : {std::pair(true, 2.0f), std::pair(false, 0.5f)}) {
        std::string calls;
        const auto note = [&](char call) { return [&calls, call](auto) { calls += call; }; };
        TemplateObjectPool<Crate> pool("Crate", shelf, applyScale, {note('C'), note('D'), note('T'), note('R')});
        TemplateObjectPool<>& untyped = pool;
        untyped.objectCreated = note('c');
        untyped.willDestroyObject = note('d');
        untyped.objectTaken = note('t');
        untyped.objectReturned = note('r');

        const Ref<Crate> crate = pool.Get();
        EXPECT_EQ(crate->Object().Parent(), shelf);
        EXPECT_EQ(crate->Object().LocalScale().x, localScale);
        pool.Release(crate);
        pool.Clear();
        EXPECT_EQ(calls, "cCtTrRDd");
    }
}

TEST_F(SdkFacade, ATemplatePoolWithoutAUsableTemplateReportsWhy) {
    base::RegisterType<Crate, engine::Component>("Test.Crate");
    program.WriteAsset("Bare.json", "{}");
    TemplateObjectPool<Crate> bare("Bare", false);
    EXPECT_EQ(program.TakeErrors("The pool's template must carry a component of type"), 1);

    TemplateObjectPool<> missing("Nowhere", false);
    EXPECT_EQ(program.TakeErrors("Resource Load Exception. The resource under Nowhere can't be found!"), 1);
    EXPECT_THROW(missing.Get(), base::InvalidOperationError);
    TemplateObjectPool<> none(engine::Template(), false);
    EXPECT_EQ(program.TakeErrors("needs a template that is not a null reference"), 1);
}

TEST_F(SdkFacade, StyleHelpersGiveLabelsAndBubblesTheirSizes) {
    using Ui = UIElementExtensions;
    const Ref<engine::elements::Element> box = engine::elements::Element::Create();
    Ui::MakeElementBubble(*box);
    const Ref<engine::elements::Label> small = Ui::AddLabelSmall(box.Get(), "note");
    const Ref<engine::elements::Label> header = Ui::AddLabelHeader(box.Get(), "Title");
    Ui::AddSpace(*box, 7);
    EXPECT_FALSE(Ui::AddLabel(nullptr, "loose")->Parent());

    const auto style = [](const engine::elements::Element& element, const char* name) {
        return std::get<float>(element.Widget().Property(name));
    };
    EXPECT_EQ(box->ChildCount(), 3);
    EXPECT_EQ(small->Text(), "note");
    EXPECT_THAT((std::vector{style(*box, "paddingTop"), style(*box, "paddingBottom"), style(*box, "paddingLeft"),
                             style(*box, "paddingRight"), style(*box, "marginLeft"), style(*box, "radius")}),
                testing::ElementsAre(5, 5, 4, 4, 5, 5));
    EXPECT_NEAR(std::get<base::Color>(box->Widget().Property("background")).a, 0.35f, 0.001f);
    EXPECT_THAT((std::vector{style(*small, "fontSize"), small->Opacity(), style(*small, "paddingLeft"),
                             style(*header, "fontSize"), style(*box->ChildAt(2), "fixedHeight")}),
                testing::ElementsAre(10, 0.65f, 4, 16, 7));
}

TEST_F(SdkFacade, TextsAndIdentifiers) {
    const std::pair<std::string, const char*> cases[] = {
        {TextUtility::ToSentenceCase("  a..b  "), "A..B"},
        {TextUtility::ToSentenceCase("HELLO. élan."), "Hello. Élan."},
        {TextUtility::ToTitleCase("it's MY shop"), "It's My Shop"},
        {TextUtility::Truncate("a😀", 2), "a"},
        {SimpleGuid::NextGuid(""), "0"},
        {SimpleGuid::NextGuid("0z"), "10"},
        {SimpleGuid::NextGuid("zz"), "000"},
        {FontUtility::ValidateText({"Quicksand"}, "a\t😀").family, "Quicksand"},
        {FontUtility::ValidateText({"Quicksand"}, "ж").family, "Noto Sans"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_THROW(SimpleGuid::NextGuid("zz", 2), base::Error);
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("a\u200F") && !TextUtility::IsAnyCharacterRightToLeft("abc"));
}

} // namespace
} // namespace Halvern
