/*
 * Exercises the services and helpers around the core through their public interfaces: plugins,
 * files, localization, metadata, the worker, JSON schemas, former class names, scene commands,
 * pools, styles and texts. Where a service belongs to another module, a fake is registered under
 * that service's name and interface, and the core then finds and drives it as it would the real
 * one. Types and assets have to be in place before the call that looks them up. Expected problems
 * are taken from the program's error log, so a test states both the result and the report.
 */
#include "base/Version.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneEvent.h"
#include "platform/Device.h"
#include "sdk/core/activity/IActivityService.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/config/SerializedConfigNode.h"
#include "sdk/core/contracts/IDataService.h"
#include "sdk/core/contracts/ILocalizationService.h"
#include "sdk/core/contracts/IPluginsService.h"
#include "sdk/core/events/EventCommands.h"
#include "sdk/core/frame/Waits.h"
#include "sdk/core/json/GenericData.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/json/JsonSchemaGenerator.h"
#include "sdk/core/localization/LabelContent.h"
#include "sdk/core/localization/MessageDialogContent.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/core/metadata/BuildInfo.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"
#include "sdk/core/pools/ScenePools.h"
#include "sdk/core/utility/Application.h"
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

// The module is declared after the program and is therefore destroyed while the program still
// exists.
struct SdkFacade : testing::Test {
    test::SdkProgram program;
    ModuleTypes types{"Test"};
};

// One object plays the service, its configuration and its tracking, so a test can reach all three
// through a single reference.
struct FakePlugins : CoreService, Plugins::IPluginsService, Plugins::IConfig, Plugins::ITracking {
    void OnInitialize() override {}
    void OnDeinitialize() override {}
    IConfig& Config() override { return *this; }
    ITracking& Tracking() override { return *this; }
    // Answers just the key under which the core asks for a configuration patch; a test swaps the
    // public text to play a new download.
    std::string GetParameter(const std::string& key, const std::string&) const override {
        return key == "CORE_CONFIG_DIFF" ? patch : "";
    }
    // Names are joined without a separator, so comparing with one name also proves that a single
    // event was sent.
    void LogEvent(const std::string& name) override { events += name; }

    std::string patch = R"({"n":1})";
    std::string events;
};

TEST_F(SdkFacade, ThePluginsServicePatchesReportsTamperingAndDrivesTheActivity) {
    types.Class<FakePlugins, CoreService, Plugins::IPluginsService>("Halvern.TestPlugins.TestPluginsService",
                                                                    RequiredServicesAttribute{});
    program.Ship(R"({"n":0})");
    const auto plugins = Core::GetService<FakePlugins>();
    // The text shipped here is not the one that the build's digest was taken from, and the start
    // reports that to tracking.
    EXPECT_EQ(plugins->events, "core_config_hash_mismatch");
    // The patch is already applied during the start: n was shipped as 0.
    EXPECT_EQ(Core::Config()->GetProperty("n")->Value(), "1");
    plugins->patch = R"({"n":2})";
    // The changed text has no effect by itself; this notification makes the core ask for it again.
    plugins->NewConfigDownloaded();
    EXPECT_EQ(Core::Config()->GetProperty("n")->Value(), "2");

    std::vector<bool> exits;
    const Callback<bool> note = [&](bool result) { exits.push_back(result); };
    // Disabling touches enters the activity as well, so entries count 1, 2, and the first Exit
    // leaves 1. Its callback has to wait.
    plugins->DisableAllTouches();
    Core::Activity()->Enter();
    Core::Activity()->Exit(true, note);
    EXPECT_TRUE(Core::Activity()->IsEntered() && exits.empty());
    // The count reaches 0 and the waiting callback gets true. The next Exit has no entry to match,
    // so it is reported and its callback gets false at once.
    plugins->EnableAllTouches();
    Core::Activity()->Exit(true, note);
    EXPECT_THAT(exits, testing::ElementsAre(true, false));
    EXPECT_EQ(program.TakeErrors("Trying to exit Activity when it was not entered."), 1);
}

TEST_F(SdkFacade, ABackgroundWriteCallsBackOnlyWhenItSucceeded) {
    constexpr TargetDirectory Folder = TargetDirectory::Cache;
    // Atomic, because the callbacks belong to work done in the background.
    std::atomic<int> written = 0;
    // A folder already has this name, so writing a file there must fail.
    FileUtility::CreateDirectory("occupied", Folder);
    // Adds 10 where the good write adds 1, so a wrong total tells which callback ran: 11 would
    // mean both.
    FileUtility::WriteTextFileAsync("occupied", "text", Folder, [&] { written += 10; });
    // The folder "new" does not exist yet; the write has to create it.
    FileUtility::WriteTextFileAsync("new/file", "text", Folder, [&] { ++written; });
    program.Step();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(FileUtility::ReadTextFile("new/file", Folder), "text");
    EXPECT_EQ(program.TakeErrors("occupied"), 1);
}

/// Two languages; it keeps what it was last asked for.
struct FakeLocalization : AsyncCoreService, Localization::ILocalizationService {
    struct Language : Localization::ILanguage {
        Language(std::string name, std::string culture) : name(std::move(name)), culture(std::move(culture)) {}
        std::string Name() const override { return name; }
        std::string TranslatedName() const override { return name; }
        bool RightToLeft() const override { return false; }
        std::string CultureInfo() const override { return culture; }
        std::string name, culture;
    };

    void OnInitialize(Callback<bool> finished) override { finished(true); }
    void OnDeinitialize(Callback<> finished) override { finished(); }
    const Localization::ILanguage& ActiveLanguage() const override { return *active; }
    // The device gives a bare code such as "pl", which is matched against the start of "pl-PL".
    // Without a match the active language stays as it is.
    void SetActiveLanguage(const Localization::SystemLanguage& language) override {
        for (const Language& each : languages) {
            if (each.culture.starts_with(language.code))
                SetActiveLanguage(each);
        }
    }
    // An unknown name is ignored and raises no event.
    void SetActiveLanguage(const std::string& name) override {
        if (const Localization::ILanguage* language = GetLanguage(name))
            SetActiveLanguage(*language);
    }
    // The other two overloads end here, so this is the one place that changes the language and
    // raises the event. It keeps the address, so the language must outlive its use; the ones in
    // this service's own list do.
    void SetActiveLanguage(const Localization::ILanguage& language) override {
        active = &language;
        LanguageChanged(language);
    }
    // The result points into the vector, which must not grow or shrink while such pointers are
    // about. An unknown name gives null.
    const Localization::ILanguage* GetLanguage(const std::string& name) const override {
        const auto found = std::ranges::find(languages, name, &Language::name);
        return found != languages.end() ? &*found : nullptr;
    }
    std::vector<const Localization::ILanguage*> GetAllLanguages() const override {
        return {&languages[0], &languages[1]};
    }
    std::vector<std::string> GetAllLanguageNames() const override { return {}; }
    // This and the lookups below echo the key, so that a test can tell which text was asked for
    // without a table of translations.
    std::string GetString(const std::string& key, const Localization::ILanguage*) const override { return key; }
    NullableText TryGetString(const std::string& key, const Localization::ILanguage*) const override { return key; }
    std::string GetString(const std::string& key, const std::string&) const override { return key; }
    NullableText TryGetString(const std::string& key, const std::string&) const override { return key; }
    std::string GetStringFormat(const std::string& key, const Values&) const override { return key; }
    NullableText TryGetStringFormat(const std::string& key, const Values&) const override { return key; }
    OrderedMap<std::string, std::string> GetAllStrings(const Localization::ILanguage*) const override { return {}; }
    OrderedMap<std::string, std::string> GetAllLocales(const std::string&) const override { return {}; }
    OrderedMap<std::string, std::string> GetAllLocales() const override { return {}; }
    std::string ApplyBiDi(const std::string& text) const override { return text; }
    std::string ApplyBiDi(const std::string& text, const Localization::ILanguage&) const override { return text; }
    bool FontSupportsLanguage(const std::string&, const Localization::ILanguage&) const override { return true; }
    bool ValidateFont(const std::string&, const std::string&) const override { return true; }
    bool ValidateFontForCurrentLanguage(const std::string&) const override { return true; }
    void RegisterILanguageChangeObserver(Ref<Localization::ILanguageChangeObserver>) override {}
    void UnregisterILanguageChangeObserver(Ref<Localization::ILanguageChangeObserver>) override {}

    // Must stay ahead of active, whose initializer takes the address of the first element.
    std::vector<Language> languages{{"English", "en-US"}, {"Polski", "pl-PL"}};
    const Localization::ILanguage* active = &languages[0];
};

TEST_F(SdkFacade, TheLocalizationServiceIsToldTheDevicesLanguageOrALanguageOfItsOwn) {
    standins::InstallDevice();
    platform::Device::Current().language = "pl";
    // Reads the device's language, so it comes after the line that sets it.
    Metadata::SystemLocaleProvider::Initialize();
    types.Class<FakeLocalization, AsyncCoreService, Localization::ILocalizationService>(
        "Halvern.Localization.LocalizationService", RequiredServicesAttribute{});
    const Ref<Localization::ILocalizationService> localization = Core::Localization();
    ASSERT_TRUE(localization);
    std::vector<std::string> changes;
    localization->LanguageChanged +=
        [&](const Localization::ILanguage& language) { changes.push_back(language.Name()); };

    // Takes the overload for the system's language, where "pl" leads to Polski; the next line
    // passes one of the service's own languages. Each raises one event.
    localization->SetActiveLanguage(Localization::SystemLanguage::Current());
    localization->SetActiveLanguage(*localization->GetLanguage("English"));
    EXPECT_THAT(changes, testing::ElementsAre("Polski", "English"));
}

TEST_F(SdkFacade, NoFileNameLeadsOutOfItsFolder) {
    constexpr TargetDirectory Folder = TargetDirectory::PersistentDataPath;
    const std::string base = Engine::Application::PersistentDataPath();
    // Accepted names are joined on as they stand and not shortened. "a/../b" goes down before it
    // goes up and so never leaves the folder, and "..a" is an ordinary name that happens to begin
    // with dots.
    const std::pair<const char*, const char*> inside[] = {
        {"Temp/a.png", "/Temp/a.png"}, {"a/../b", "/a/../b"}, {"..a", "/..a"}, {"", "/"}};
    for (const auto& [name, path] : inside)
        EXPECT_EQ(FileUtility::GetGlobalPathToFile(name, Folder), base + path) << name;
    // These climb out or begin at the root. In "a/../../b" the first step up cancels a, the second
    // leaves the folder. Writing must refuse them as well, not just the lookup of a path.
    for (const char* name : {"../preferences.json", "a/../../b", "/etc/passwd", "Temp/../../x", "//x"}) {
        EXPECT_THROW(FileUtility::GetGlobalPathToFile(name, Folder), base::ArgumentError) << name;
        EXPECT_THROW(FileUtility::WriteTextFile(name, "x", TargetDirectory::Cache), base::ArgumentError) << name;
    }
    // The length is given because a plain literal would end at the null character. The system's
    // file calls would stop there too and open another file than the one checked.
    EXPECT_THROW(FileUtility::GetGlobalPathToFile(std::string_view("a\0b", 3), Folder), base::ArgumentError);
    // Global has no folder to stay in, so an absolute path passes unchanged.
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("/etc/passwd", TargetDirectory::Global), "/etc/passwd");
}

TEST_F(SdkFacade, LinksFollowTheDevicesLanguage) {
    standins::InstallDevice();
    // Fetched once, before the language changes: the link has to follow the device at each call
    // and not be fixed when the service starts.
    const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    // Arabic has pages of its own under a path segment; German has none and gets the general page.
    for (const auto& [language, link] : {std::pair("ar", "https://halvern.test/ar/privacy?layout=mobile"),
                                         std::pair("de", "https://halvern.test/privacy?layout=mobile")}) {
        platform::Device::Current().language = language;
        Metadata::SystemLocaleProvider::Initialize();
        EXPECT_EQ(metadata->GetPrivacyPolicyUrl(true), link);
    }
    EXPECT_EQ(JenkinsJobStarter::BuildInfo::BuildDateTime(), base::DateTime::From(2026, 12, 18, 7, 5, 9));
}

TEST_F(SdkFacade, EveryPlaceShowsTheOneVersionOfTheBuild) {
    const std::string version(base::ProgramVersion());
    // MatchesRegex compares the whole text, so a suffix after the third number would fail.
    EXPECT_THAT(version, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(JenkinsJobStarter::BuildInfo::BuildVersion(), version);
    // Joins the same version with the build number and the build's day, month first.
    EXPECT_EQ(JenkinsJobStarter::BuildInfo::InfoString(), "Supermarket (" + version + " build:1 (12/18/2026))");
    EXPECT_EQ(platform::Device::Current().applicationVersion, version);
    EXPECT_EQ(engine::Application::Version(), version);
    // Nothing is shipped in this test, so the configuration is the build's own and its digest
    // agrees.
    EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged()) << "the build's digest is that of the configuration it ships";
}

/// A small letter undoes its capital.
struct Letter : Worker::Task {
    // All letters of a test append to the same string, which shows the order in which they ran and
    // has to outlive them.
    Letter(char letter, std::string& done) : letter(letter), done(done) {}
    void Execute() override {
        done += letter;
        // Reports the task as done to the worker.
        Success();
    }
    bool WouldCancel(const Task& other) const override {
        // In ASCII a small letter lies 32 above its capital: 'b' is 98 and 'B' is 66. The relation
        // is one-sided, a capital does not cancel a small letter.
        return letter - 32 == static_cast<const Letter&>(other).letter;
    }
    bool IsTheSameAs(const Task& other) const override { return letter == static_cast<const Letter&>(other).letter; }

    char letter;
    std::string& done;
};

TEST_F(SdkFacade, AWorkerDropsTasksThatComeToNothing) {
    // In "ABbaC" the b removes B, which makes A the last task, and then a removes A, leaving C. In
    // "ABAC" the second A leads back to where the first one had led, so what lies between them
    // comes to nothing and "AC" remains.
    for (const auto& [queued, run] : {std::pair("ABC", "ABC"), std::pair("ABbaC", "C"), std::pair("ABAC", "AC")}) {
        std::string done;
        Worker::Worker<Letter> worker;
        // Holds the worker back until the queue is complete. Otherwise A could have run before its
        // counterpart arrived, and there would be nothing left to cancel.
        worker.Lock();
        for (const char letter : std::string_view(queued))
            worker.RegisterTask(std::make_shared<Letter>(letter, done));
        // Runs the remaining tasks within this call, so the result can be compared on the next
        // line.
        worker.Unlock();
        EXPECT_EQ(done, run);
    }
}

// Has no data of its own, so whatever is written for a field of this type must name the class
// behind it.
struct IRule {
    virtual ~IRule() = default;
};

struct Rule : IRule {
    static void Describe(base::TypeBuilder<Rule>& type) {
        type.Implements<IRule>().Field("x", &Rule::x).Field("next", &Rule::next);
    }
    int x = 5;
    // Rules can contain rules, which makes the type recursive; a schema has to refer to it instead
    // of spelling it out.
    std::vector<std::shared_ptr<IRule>> next;
};

struct RulesNode : SerializedConfigNode {
    static void Describe(base::TypeBuilder<RulesNode>& type) {
        type.Base<SerializedConfigNode>().Field("rule", &RulesNode::rule);
    }
    std::string Key() const override { return "rules"; }
    // Not null by default, so a fresh node already has an object whose class must be written.
    std::shared_ptr<IRule> rule = std::make_shared<Rule>();
};

TEST_F(SdkFacade, PolymorphicFieldsPassThroughGenericDataAndTheSchema) {
    // Both types must be registered before anything is serialized, since the output and the schema
    // use these names.
    types.Interface<IRule>("Test.IRule");
    types.Class<Rule>("Test.Rule");
    RulesNode node;
    // Stores a snapshot of the node's fields inside the node itself.
    GenericData::FillGenericDataForObject(node, {&base::TypeOf<RulesNode>(), &node});
    // The rule is cleared after the snapshot, yet the output below still has it: the text comes
    // from the generic data and not from the live field. "Test.Rule, Test" is the class name
    // followed by the name of its module.
    node.rule = nullptr;
    EXPECT_THAT(Json::SerializeToString(node),
                testing::StartsWith(R"({"rule":{"core_InstanceType":"Test.Rule, Test","x":5,"next":[]},)"));

    const Schema schema = JsonSchemaGenerator::Generate(base::TypeOf<RulesNode>());
    // A field of an abstract type lists the registered classes that can fill it.
    EXPECT_THAT(schema.GetFieldDefinition("rule", &base::TypeOf<RulesNode>())->possibleTypesId,
                testing::ElementsAre("Test.Rule"));
    // The elements of a list have no name, so their definition is looked up with an empty one.
    EXPECT_TRUE(schema.GetFieldDefinition("", &base::TypeOf<std::vector<std::shared_ptr<IRule>>>())->isGeneric);
    EXPECT_EQ(schema.GetTypeDefinitionForRef("int")->type, "integer");

    // At the top an abstract type stands for itself, while the elements of a list given there may be any rule.
    const Schema rules = JsonSchemaGenerator::Generate(
        {{"rule", &base::TypeOf<IRule>()}, {"rules", &base::TypeOf<std::vector<std::shared_ptr<IRule>>>()}});
    // Differs from the field of RulesNode above, where the same type was resolved to Test.Rule.
    EXPECT_THAT(rules.fields.Find("rule")->possibleTypesId, testing::ElementsAre("Test.IRule"));
    EXPECT_FALSE(rules.fields.Find("rule")->isGeneric);
    const SchemaFieldDefinition* element =
        rules.GetFieldDefinition("", &base::TypeOf<std::vector<std::shared_ptr<IRule>>>());
    // Stops here when the lookup finds nothing, as the lines below dereference the pointer.
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->isGeneric);
    EXPECT_THAT(element->possibleTypesId, testing::ElementsAre("Test.Rule"));
}

// The numbers run against the order of declaration, so a schema that merely copied that order
// would be noticed.
enum class Aisle { Fruit = 2, Bakery = 1 };

// Has a number, a text, a list of an enum and an 8-bit integer, because a schema describes each of
// them in a different way.
struct Shelf {
    static void Describe(base::TypeBuilder<Shelf>& type) {
        type.Field("count", &Shelf::count).Field("label", &Shelf::label);
        type.Field("aisles", &Shelf::aisles).Field("tilt", &Shelf::tilt);
    }
    int count = 0;
    std::string label;
    std::vector<Aisle> aisles;
    std::int8_t tilt = 0;
};

TEST_F(SdkFacade, ASchemaGivesEachKindOfFieldItsOwnDefinition) {
    types.Enum<Aisle>("Test.Aisle", {{"Fruit", Aisle::Fruit}, {"Bakery", Aisle::Bakery}});
    types.Class<Shelf>("Test.Shelf");
    const Schema schema = JsonSchemaGenerator::Generate(base::TypeOf<Shelf>());
    // The top-level entry is filed under the full name, while its title drops the namespace.
    EXPECT_EQ(schema.fields.Find("Test.Shelf")->title, "Shelf");
    // The generator also keeps the last schema, which can be asked for without generating it
    // again.
    EXPECT_TRUE(JsonSchemaGenerator::CurrentSchema().fields.Contains("Test.Shelf"));

    // Each row is a reference, the kind that tools see, and the type's name on the program's side.
    // For built-in types the two names differ: "int" stands for Int32.
    const struct {
        const char* ref;
        const char* type;
        const char* assemblyType;
    } cases[] = {
        {"Test.Shelf", "object", "Test.Shelf"}, {"int", "integer", "Int32"},
        {"string", "string", "String"},         {"List<Test.Aisle>", "array", "List<Test.Aisle>"},
        {"Test.Aisle", "enum", "Test.Aisle"},
    };
    for (const auto& c : cases) {
        const SchemaTypeDefinition* definition = schema.GetTypeDefinitionForRef(c.ref);
        // Streams the reference into the message, since the loop would not otherwise show which
        // row failed.
        ASSERT_TRUE(definition) << c.ref;
        EXPECT_EQ(definition->type, c.type) << c.ref;
        EXPECT_EQ(definition->assemblyType, c.assemblyType) << c.ref;
    }
    // The five rows above and the type of tilt. A type used more than once must not be added
    // again.
    EXPECT_EQ(schema.types.size(), 6u);

    // Casting to a reference throws if the definition is of another kind, which fails the test at
    // this point.
    const auto& shelf =
        dynamic_cast<const ComplexSchemaTypeDefinition&>(*schema.GetTypeDefinition(base::TypeOf<Shelf>()));
    std::vector<std::string> titles;
    for (const auto& [name, field] : shelf.properties)
        titles.push_back(field.title);
    // The order is that of the calls in Describe, not alphabetical.
    EXPECT_THAT(titles, testing::ElementsAre("count", "label", "aisles", "tilt"));
    // Only the 16-, 32- and 64-bit integers are integers to a tool.
    const auto* tilt =
        dynamic_cast<const ComplexSchemaTypeDefinition*>(schema.GetTypeDefinition(base::TypeOf<std::int8_t>()));
    // An 8-bit integer therefore ends up as an object without properties. This cast is to a
    // pointer, which is null for another kind, so it is tested first.
    EXPECT_TRUE(tilt && tilt->properties.IsEmpty());

    const auto& aisles =
        dynamic_cast<const ArraySchemaTypeDefinition&>(*schema.GetTypeDefinitionForRef("List<Test.Aisle>"));
    // An element is reached by its position and has no title, unlike the field that holds the
    // list.
    EXPECT_EQ(aisles.element.title, "");
    EXPECT_THAT(aisles.element.possibleTypesId, testing::ElementsAre("Test.Aisle"));
    const auto& aisle = dynamic_cast<const EnumSchemaTypeDefinition&>(*schema.GetTypeDefinitionForRef("Test.Aisle"));
    // The names are for display; what gets inserted into the data is the number.
    EXPECT_EQ(aisle.insertType, "integer");
    // Bakery comes first although Fruit is declared and registered before it. The numbers are
    // given as texts.
    EXPECT_THAT(std::vector(aisle.values.begin(), aisle.values.end()),
                testing::ElementsAre(std::pair("Bakery", "1"), std::pair("Fruit", "2")));
}

TEST_F(SdkFacade, OldDialogDataLoadsUnderItsFormerClassAndMovesIntoTheLocalisedContents) {
    // Old data keeps texts and their parameters in parallel lists. It has parameters for the first
    // of the two buttons and none for the second.
    auto dialog = Json::DeserializeFromString<UI::DefinedWindows::MessageDialogContent>(
        R"({"title":"TITLE","textParams":["a","b"],"buttons":["OK","NO"],"buttonParams":[["1"]]})");
    // Moves the old fields over to the new contents; before this call the new ones do not yet hold
    // the loaded texts.
    dialog.Validate();
    EXPECT_EQ(dialog.titleContent.localizedEntry.localizedStringKey, "TITLE");
    // Parameters keep their positions and become raw strings, not keys: index 1 is "b".
    EXPECT_EQ(dialog.textContent.localizedTextParams.at(1).rawString, "b");
    ASSERT_EQ(dialog.buttonsContent.size(), 2u);
    // The lists are matched by index, so ["1"] goes to "OK". "NO" has no row of its own and must
    // still become a button.
    EXPECT_EQ(dialog.buttonsContent[0].Parameters(), std::vector<std::string>{"1"});
    EXPECT_EQ(dialog.buttonsContent[1].Value(), "NO");
    // The old fields are emptied, so the data does not exist in two forms that could drift apart.
    EXPECT_TRUE(dialog.title.empty() && dialog.textParams.empty() && dialog.buttons.empty() &&
                dialog.buttonParams.empty());
    EXPECT_THAT(Json::SerializeToString(dialog), testing::HasSubstr(R"("buttonsContent":[{"localizedEntry":)"));

    // Each former name must still lead to a type, and the message on that type must name what to
    // use in its place.
    const std::pair<const char*, const char*> aliases[] = {
        {"Halvern.UI.DefinedWindows.MessageDialogContent", "Use Halvern.UI.PredefinedWindows.MessageDialogContent"},
        {"Halvern.UI.LabelText", "Use Halvern.Localization.LocalizedEntry instead."},
        {"Halvern.UI.LabelContent", "Use Halvern.Localization.LocalizedText instead."},
        {"Halvern.Localization.ILocaleModule", "ILocaleModule is obsolete. Use ILocalizationService instead."},
        {"Halvern.Input.IInputModule", "IInputModule is obsolete. Use IInputService instead."},
    };
    for (const auto& [name, message] : aliases) {
        const Type* alias = ReflectionUtility::GetTypeIncludingFormerNames(name);
        // Ends the test with the name that was not found, before the attribute is read through the
        // pointer.
        ASSERT_TRUE(alias) << name;
        EXPECT_THAT(alias->attributes.Find<ObsoleteAttribute>()->message, testing::HasSubstr(message));
    }
}

TEST_F(SdkFacade, AFormerLabelContentGivesCopiesOfItsEntriesAndLeavesTheValueAlone) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The class is deprecated on purpose, so the warning is switched off for this test alone and
    // restored at its end.
    UI::LabelContent content(Localization::LocalizedEntry("GREETING"));
    EXPECT_EQ(content.Value(), "GREETING");
    // With false the text is taken as a raw string; without it, as for "NAME" below, it is a key
    // to be translated.
    content.SetLabelText(UI::LabelText("raw", false));
    content.SetLabelTextParams({UI::LabelText("NAME")});
    // The value was computed by the call to Value() above. Setting new entries does not discard
    // it, so the old text is still given.
    EXPECT_EQ(content.ToString(), "GREETING");
    // The getters already return the new entries, although the text has not followed yet.
    EXPECT_EQ(content.LabelText().rawString, "raw");
    EXPECT_EQ(content.LabelTextParams().at(0).localizedStringKey, "NAME");
    // Discards the computed text, and the next call builds it from the new entry.
    content.MarkDirty();
    EXPECT_EQ(content.ToString(), "raw");
#pragma GCC diagnostic pop
}

struct FakeData : AsyncCoreService, Data::IDataService {
    void OnInitialize(Callback<bool> finished) override { finished(true); }
    void OnDeinitialize(Callback<> finished) override { finished(); }
    // The first request for a key creates its property. A map keeps its elements in place as
    // others are added, so references handed out earlier stay valid.
    SmartProperty<std::string>& GetStringProperty(const std::string& key) override { return texts[key]; }
    SmartProperty<bool>& GetBoolProperty(const std::string& key) override { return flags[key]; }

    std::map<std::string, SmartProperty<std::string>> texts;
    std::map<std::string, SmartProperty<bool>> flags;
};

TEST_F(SdkFacade, CommandsBoundFromSceneDataReachTheirServices) {
    types.Class<FakeData, AsyncCoreService, Data::IDataService>("Halvern.Data.DataService",
                                                                RequiredServicesAttribute{});
    program.Ship("{}");
    const auto data = Core::GetService<FakeData>();
    ASSERT_TRUE(data);
    // Each object carries one command, which its binding runs through "Execute".
    const Ref<engine::SceneObject> button = engine::SceneObject::Create("Button");
    const auto name = button->Add<Events::SetStringPropertyParam>();
    // The parameters are ordinary fields filled in before the binding runs, as data in a scene
    // would fill them.
    name->propertyKey = "shopName";
    name->propertyValue = "Corner";
    const Ref<engine::SceneObject> other = engine::SceneObject::Create("Toggle");
    const auto open = other->Add<Events::SetBoolPropertyParam>();
    open->propertyKey = "open";
    open->propertyValue = true;
    // The method is found by name on the object and takes no argument here. The result is a
    // function, and the second pair of parentheses calls it.
    engine::BindMethod(*button, "Execute", {})();
    engine::BindMethod(*other, "Execute", {})();
    // Reads the fake's maps directly, so the value must have come through the service and not be
    // left in the command.
    EXPECT_EQ(data->texts["shopName"].Value(), "Corner");
    EXPECT_TRUE(data->flags["open"].Value());

    other->Add<FilteredLogger::LogEvents>();
    // The same kind of binding with an argument: the text is handed to the method and must reach
    // the log.
    engine::BindMethod(*other, "Warning", "Mind the wet floor")();
    EXPECT_TRUE(program.HasLogged("Mind the wet floor"));

    const auto language = other->Add<Events::LanguageParam>();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Calling a former command compiles with a warning, silenced here, and must also log which
    // class replaces it.
    Localization::LocaleCommands::SetActiveLanguage(language.Get());
#pragma GCC diagnostic pop
    EXPECT_TRUE(program.HasLogged(
        "LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands instead."));
}

TEST_F(SdkFacade, ALocalizedTextIsComputedOncePerBatch) {
    UI::PredefinedWindows::MessageDialogContent dialog{.title = "OLD", .buttons = {"OK", "NO"}};
    // Turns the old title and buttons into localized contents. It runs before the event is
    // subscribed to, so its changes are not counted.
    dialog.Validate();
    EXPECT_EQ(dialog.buttonsContent.at(1).Value(), "NO");

    Localization::LocalizedText& text = dialog.titleContent;
    int updates = 0;
    text.ValueUpdated += [&] { ++updates; };
    // Inside the batch the changes are collected, and EndBatchEdit raises the event once for both.
    text.BeginBatchEdit();
    text.SetRawString("{3}");
    // Setting index 3 on a text without parameters has to create 0 to 3, hence the size of 4.
    text.SetRawStringParameter(3, "x");
    text.EndBatchEdit();
    EXPECT_EQ(std::tuple(updates, text.ToString(), text.Parameters().size()), std::tuple(1, "{3}", 4u));
}

TEST_F(SdkFacade, PoolsAndProxiesNeverHandOutWhatWasDestroyed) {
    program.WriteAsset("Crate.json", "{}");
    TemplateObjectPool<> pool("Crate", false);
    // Room for one idle object: kept returns first and takes it, surplus comes second and is
    // destroyed.
    pool.maximumInactiveElements = 1;
    const auto kept = pool.Get(), surplus = pool.Get();
    pool.Release(kept);
    pool.Release(surplus);
    // The idle object is given out again in place of a new one.
    EXPECT_EQ(pool.Get(), kept);
    pool.Release(kept);
    // Destroyed behind the pool's back while it lies idle there. The next Get must notice this and
    // build a new object.
    kept->Destroy();
    program.Step();
    // The reference became empty by itself when the pool destroyed its object.
    EXPECT_FALSE(surplus);
    EXPECT_TRUE(pool.Get());

    using Proxies = Native::NativeProxyUtility;
    const auto proxy = Proxies::GetOrAddNativeProxy<engine::Component>("Listener");
    // The same type and name give the same proxy until it is removed; after that a new one is
    // made.
    EXPECT_EQ(Proxies::GetOrAddNativeProxy<engine::Component>("Listener"), proxy);
    EXPECT_TRUE(Proxies::RemoveNativeProxy<engine::Component>("Listener"));
    EXPECT_NE(Proxies::GetOrAddNativeProxy<engine::Component>("Listener"), proxy);
}

struct Crate : engine::Component {};

TEST_F(SdkFacade, ATypedTemplatePoolPlacesItsInstancesAndCallsBackUntypedFirst) {
    base::RegisterType<Crate, engine::Component>("Test.Crate");
    // The template has a scale of its own and carries the component that the typed pool hands out.
    program.WriteAsset("Crate.json", R"({"scale": 2, "components": [{"type": "Test.Crate"}]})");
    const auto shelf = engine::SceneObject::Create("Shelf");
    shelf->SetLocalScale(base::Vec3::One * 4);
    // The parent is scaled by 4. With true the template's 2 is used as the local scale; with false
    // the object keeps its size in the world, so the local scale is 2 / 4 = 0.5.
    for (const auto& [applyScale, localScale] : {std::pair(true, 2.0f), std::pair(false, 0.5f)}) {
        // Declared before the pool, which holds callbacks that write to it, and so still there
        // when the pool is destroyed.
        std::string calls;
        // Makes a callback that notes one character. The inner parameter is auto because typed
        // callbacks receive the component and untyped ones another type.
        const auto note = [&](char call) { return [&calls, call](auto) { calls += call; }; };
        TemplateObjectPool<Crate> pool("Crate", shelf, applyScale, {note('C'), note('D'), note('T'), note('R')});
        // The same pool seen as its base, whose callbacks are separate from the four given to the
        // constructor.
        TemplateObjectPool<>& untyped = pool;
        untyped.objectCreated = note('c');
        untyped.willDestroyObject = note('d');
        untyped.objectTaken = note('t');
        untyped.objectReturned = note('r');

        const Ref<Crate> crate = pool.Get();
        EXPECT_EQ(crate->Object().Parent(), shelf);
        EXPECT_EQ(crate->Object().LocalScale().x, localScale);
        pool.Release(crate);
        // Destroys the object that was just returned, which is what brings the last two letters.
        pool.Clear();
        // Small letters are the untyped callbacks. They come first when an object is created,
        // taken and returned; on destruction the order turns round and the typed one, D, comes
        // first.
        EXPECT_EQ(calls, "cCtTrRDd");
    }
}

TEST_F(SdkFacade, ATemplatePoolWithoutAUsableTemplateReportsWhy) {
    base::RegisterType<Crate, engine::Component>("Test.Crate");
    program.WriteAsset("Bare.json", "{}");
    // The asset exists but has no Crate, which the constructor reports without waiting for the
    // first Get.
    TemplateObjectPool<Crate> bare("Bare", false);
    EXPECT_EQ(program.TakeErrors("The pool's template must carry a component of type"), 1);

    TemplateObjectPool<> missing("Nowhere", false);
    EXPECT_EQ(program.TakeErrors("Resource Load Exception. The resource under Nowhere can't be found!"), 1);
    // A pool without its template can be constructed, but asking it for an object throws.
    EXPECT_THROW(missing.Get(), base::InvalidOperationError);
    // A null template is reported separately from an asset that cannot be found.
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
    // Without a parent the label is still made and returned, just not attached, so it does not
    // count among the three children below.
    EXPECT_FALSE(Ui::AddLabel(nullptr, "loose")->Parent());

    // Reads the style from the widget that is drawn. std::get throws if the property holds
    // something other than a number.
    const auto style = [](const engine::elements::Element& element, const char* name) {
        return std::get<float>(element.Widget().Property(name));
    };
    // The two labels and the space, in the order in which they were added.
    EXPECT_EQ(box->ChildCount(), 3);
    EXPECT_EQ(small->Text(), "note");
    // The order is top, bottom, left, right, then margin and corner radius: 5 above and below, 4
    // at the sides.
    EXPECT_THAT((std::vector{style(*box, "paddingTop"), style(*box, "paddingBottom"), style(*box, "paddingLeft"),
                             style(*box, "paddingRight"), style(*box, "marginLeft"), style(*box, "radius")}),
                testing::ElementsAre(5, 5, 4, 4, 5, 5));
    EXPECT_NEAR(std::get<base::Color>(box->Widget().Property("background")).a, 0.35f, 0.001f);
    // The third child is the space, whose 7 becomes a fixed height.
    EXPECT_THAT((std::vector{style(*small, "fontSize"), small->Opacity(), style(*small, "paddingLeft"),
                             style(*header, "fontSize"), style(*box->ChildAt(2), "fixedHeight")}),
                testing::ElementsAre(10, 0.65f, 4, 16, 7));
}

TEST_F(SdkFacade, TextsAndIdentifiers) {
    // Sentence case trims the ends and starts anew after a dot, even a doubled one, and it handles
    // letters outside ASCII. Title case must not take the s after an apostrophe for a new word.
    // Truncate counts UTF-16 units, of which the emoji needs two: "a" plus half of it would fit
    // into 2, so it is dropped whole. The font changes only for a letter that the requested family
    // lacks; a tab or an emoji is no reason.
    const std::pair<std::string, const char*> cases[] = {
        {TextUtility::ToSentenceCase("  a..b  "), "A..B"},
        {TextUtility::ToSentenceCase("HELLO. élan."), "Hello. Élan."},
        {TextUtility::ToTitleCase("it's MY shop"), "It's My Shop"},
        {TextUtility::GetNonWrappedVisualStringFromBdiString("HELLO. élan", true, TextCaseFormat::SentenceCase),
         "Hello. Élan"},
        {TextUtility::Truncate("a😀", 2), "a"},
        {SimpleGuid::NextGuid(""), "0"},
        {SimpleGuid::NextGuid("0z"), "10"},
        {SimpleGuid::NextGuid("zz"), "000"},
        {FontUtility::ValidateText({"Quicksand"}, "a\t😀").family, "Quicksand"},
        {FontUtility::ValidateText({"Quicksand"}, "ж").family, "Noto Sans"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Identifiers count up with digits that end at z: "0z" carries to "10", and "zz" overflows
    // into a third place as "000". With a limit of 2 there is no such place, so it throws.
    EXPECT_THROW(SimpleGuid::NextGuid("zz", 2), base::Error);
    // U+200F is an invisible mark, yet it counts as right-to-left.
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("a\u200F") && !TextUtility::IsAnyCharacterRightToLeft("abc"));
    // The three bytes after the Hebrew letter encode half of a surrogate pair, which is not valid
    // UTF-8. The answer is already known at the first letter, so they are not reached and nothing
    // is reported.
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("\u05D0\xED\xA0\x80")) << "decided before the lone surrogate";
    // Here the search gets to the broken bytes. It answers false and logs the text with its bytes
    // in hex, where 61 is the letter a.
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("a\xED\xA0\x80"));
    EXPECT_EQ(program.TakeErrors("Exception in Right-To-Left text validation.\nOriginal string:\na\xED\xA0\x80\nHex "
                                 "string dump:\n61 ED A0 80\n"),
              1);
}

// Starts two programs of its own instead of using the fixture, because the mode is settled while a
// program starts.
TEST(SdkApplication, TheRunModeIsTheOneThatTheAppStartedIn) {
    // Both are constants, so a wrong value would already stop the build.
    static_assert(Engine::Application::ApplicationIsPlaying && !Engine::Application::IsDevelopmentBuild);
    {
        // The inner scope ends this program before the next one starts.
        test::SdkProgram withoutWindow;
        EXPECT_TRUE(Engine::Application::IsBatchMode());
        // Changes the engine's setting after the start; the SDK's copy must not follow.
        engine::Application::SetBatchMode(false);
        EXPECT_TRUE(Engine::Application::IsBatchMode()) << "copied once, before the first scene";
        EXPECT_THAT(Engine::Application::StreamingAssetsPath(), testing::EndsWith("!/assets"));
    }
    // The function passed here runs early enough for its setting to be in the SDK's copy, unlike
    // the change made above. It also registers the core's types for this plain program.
    test::Program windowed([] {
        engine::Application::SetBatchMode(false); // As the desktop window does before the program boots.
        RegisterCoreTypes();
    });
    EXPECT_FALSE(Engine::Application::IsBatchMode());
}

} // namespace
} // namespace Halvern
