// The shipped content as a whole: everything that one file names in another is there, in every language, and a
// customer can reach every shelf.

#include "engine/localisation/Localisation.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "game/core/Enums.h"
#include "game/core/LocalizationManager.h"
#include "game/store/furniture/ShelvesList.h"
#include "tests/game/core/CoreTest.h"

#include <filesystem>
#include <regex>

namespace game {
namespace {

namespace fs = std::filesystem;

/// The folders that hold the game's own data; the SDK's configuration speaks of other things.
constexpr std::string_view DataFolders[] = {"scenes", "templates", "_Prefabs", "catalogue", "actions", "workers"};

/// The folder of the layouts, whose `textKey`, `titleKey` and the like name strings.
constexpr std::string_view LayoutFolder = "ui";

// Goes by the member's name, since a string's key looks like any other text. `titleKey` names a
// string; a member that starts with "tenjin" does not, even if it ends in "Key".
bool NamesAString(std::string_view member) {
    // The attribution service's keys are its account's, not texts.
    return (member.ends_with("Key") && !member.starts_with("tenjin")) || member == "key" ||
           member == "productClassName" || member == "furnitureName" || member == "actionName";
}

/// A resource path, which the game looks up with one of these endings.
bool Resolves(const std::string& path) {
    // The empty ending comes first, for paths that already carry their extension.
    for (const char* ending : {"", ".json", ".png", ".svg", ".model", ".wav", ".ogg", ".qml"})
        if (!engine::Resources::Find(path + ending).empty())
            return true;
    return false;
}

// `file` is relative to the assets' folder. `place` is the way to the value, as "/clips/0", or in
// a layout just the property's name.
struct Finding {
    std::string file, place, problem;
};

// The constructor does all the checking and Findings gives the result. Only the files to check
// come from the given folder; the names in them are looked up in the engine's resources and string
// tables. That lets a test check a made-up folder against the real content.
class ContentCheck {
public:
    /// Reads every data file under the assets' folder.
    explicit ContentCheck(const fs::path& assets) {
        // Every one of these folders has to exist, as iterating over a missing one throws. The
        // layouts' folder below may be absent.
        for (std::string_view folder : DataFolders)
            for (const auto& entry : fs::recursive_directory_iterator(assets / folder))
                if (entry.path().extension() == ".json")
                    Walk(fs::relative(entry.path(), assets).string(),
                         base::Json::Parse(base::ReadFile(entry.path().string())), "", "");
        if (fs::exists(assets / LayoutFolder))
            for (const auto& entry : fs::recursive_directory_iterator(assets / LayoutFolder))
                if (entry.path().extension() == ".qml")
                    CheckLayout(fs::relative(entry.path(), assets).string(), base::ReadFile(entry.path().string()));
    }

    const std::vector<Finding>& Findings() const { return findings; }

private:
    // Goes down through objects and arrays to the texts. The items of an array keep the array's
    // member name, so in {"clips": ["a"]} the text "a" is checked as `clips` at "/clips/0".
    void Walk(const std::string& file, const base::Json& value, const std::string& member, const std::string& place) {
        if (value.IsObject()) {
            for (const auto& [name, inner] : value.AsObject())
                Walk(file, inner, name, place + "/" + name);
        } else if (value.IsArray()) {
            for (size_t i = 0; i < value.AsArray().size(); ++i)
                Walk(file, value.AsArray()[i], member, place + "/" + std::to_string(i));
        } else if (value.IsText()) {
            Check(file, member, place, value.AsText());
        }
    }

    // The rules are independent of each other, so one text can lead to several findings.
    void Check(const std::string& file, const std::string& member, const std::string& place, const std::string& text) {
        // The whole text has to match, so "templates/cardboxes/Box9x9x9" is taken for a path,
        // while a sentence that mentions a folder is not.
        static const std::regex path("(templates|_Prefabs|_Sprites|catalogue|materials|textures|models|sounds|music|"
                                     "scenes|ui)/[A-Za-z0-9_/.-]+");
        if (std::regex_match(text, path) && !Resolves(text))
            findings.push_back({file, place, "names '" + text + "', which is missing"});
        // These names leave out their folder, so the pattern above does not recognise them; the
        // folder is added before looking them up.
        if (member == "productTemplateName" && !Resolves("_Prefabs/" + text))
            findings.push_back({file, place, "has no template '_Prefabs/" + text + "'"});
        if (member == "spritePathName" && !Resolves("_Sprites/" + text))
            findings.push_back({file, place, "has no picture '_Sprites/" + text + "'"});
        // An empty text names no string and is let through.
        if (NamesAString(member) && !text.empty() && !HasTextInEveryLanguage(text))
            findings.push_back({file, place, "names the string '" + text + "', which is missing in a language"});
    }

    /// A layout names a string where it gives a property whose name ends in "Key" a quoted text.
    void CheckLayout(const std::string& file, const std::string& text) {
        // From `textKey: "UI_NOWHERE"` the first group takes textKey and the second UI_NOWHERE. A
        // key that is computed instead of quoted does not match. The raw string needs its own
        // delimiter because the pattern contains a bracket followed by a quote.
        static const std::regex named(R"re(\b(\w+Key)\s*:\s*"([^"]+)")re");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator();
             ++match)
            if (!HasTextInEveryLanguage((*match)[2]))
                findings.push_back({file, (*match)[1],
                                    "names the string '" + (*match)[2].str() + "', which is missing in a language"});
    }

    bool HasTextInEveryLanguage(const std::string& key) {
        // Reading every table is slow, so it is done at the first question and kept for the rest
        // of this check.
        if (complete.empty())
            complete = CompleteStrings();
        return complete.contains(key);
    }

public:
    /// The keys of the string tables that have a text in every language.
    static std::set<std::string> CompleteStrings() {
        // A table gives each key a list with one text per language. With two languages, a key with
        // only one text, or with "Hello" and an empty text, is left out.
        const size_t languages = engine::Localisation::Locales().size();
        std::set<std::string> keys;
        const fs::path folder = fs::path(engine::Resources::Locate("strings/Locales.json")).parent_path() /
                                LocalizationManager::LocalizationTable;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const base::Json table = base::Json::Parse(base::ReadFile(entry.path().string()));
            for (const auto& [key, texts] : table.AsObject())
                if (texts.AsArray().size() == languages &&
                    std::ranges::none_of(texts.AsArray(), [](const auto& text) { return text.AsText().empty(); }))
                    keys.insert(key);
        }
        return keys;
    }

private:
    std::vector<Finding> findings;
    std::set<std::string> complete;
};

class Content : public CoreTest {
protected:
    // The save file lies at the root of the assets, so the folder around it is that root.
    static fs::path Assets() { return fs::path(engine::Resources::Locate("supermarket_save.json")).parent_path(); }

    static std::string Report(const std::vector<Finding>& findings) {
        std::string report;
        for (const Finding& finding : findings)
            report += finding.file + " " + finding.place + ": " + finding.problem + "\n";
        return report;
    }

    /// The customers' places of the cupboards in the store that cannot be walked to from the door.
    static std::vector<std::string> UnreachableStandingPoints() {
        // Needs the running scene, because paths are searched on its current walkable surface.
        const Vec3 door = engine::Scene::Find("Entrance")->Position();
        std::vector<std::string> unreachable;
        for (const Ref<SceneObject>& cupboard : engine::Scene::Find("Cupboards")->Children())
            for (const Ref<ShelvesList>& group : cupboard->GetAllInChildren<ShelvesList>()) {
                // A customer takes goods from within a fifth of a metre of the spot, as the customers do.
                const Vec3 spot = group->ClientPosition()->Position();
                const engine::NavPath path = engine::Navigation::FindPath(door, spot);
                // A complete path must also end near the spot. The distance is taken on the floor,
                // from x and z alone, so a difference in height does not matter: an end 0.15 away
                // counts as reached, one 0.25 away does not. The test for corners comes first
                // because back() needs at least one.
                const bool reached =
                    path.status == engine::PathStatus::Complete && !path.corners.empty() &&
                    (Vec2{path.corners.back().x, path.corners.back().z} - Vec2{spot.x, spot.z}).Length() < 0.2f;
                if (!reached)
                    unreachable.push_back(cupboard->Name() + "/" + group->Object().Name());
            }
        return unreachable;
    }
};

TEST_F(Content, EveryNameInTheDataLeadsToAFileOrAString) {
    Play();
    const ContentCheck check(Assets());
    EXPECT_TRUE(check.Findings().empty()) << Report(check.Findings());
}

TEST_F(Content, TheCheckFindsWhatIsMissing) {
    Play();
    // A folder of the test's own, so the shipped assets are not touched.
    const fs::path folder = fs::path(program.DataFolder()) / "content";
    const struct {
        const char* file;
        const char* text;
        const char* found;
    } cases[] = {
        {"catalogue/products/Bad.json", R"({"productClass": {"productClassName": "PRODUCT_NOWHERE"}})",
         "PRODUCT_NOWHERE"},
        {"catalogue/products/Bad.json", R"({"cardboxTemplate": "templates/cardboxes/Box9x9x9"})", "Box9x9x9"},
        {"catalogue/products/Bad.json", R"({"productTemplateName": "Nothing"})", "_Prefabs/Nothing"},
        {"catalogue/products/Bad.json", R"({"spritePathName": "Nothing"})", "_Sprites/Nothing"},
        {"scenes/Bad.json", R"({"clips": ["sounds/PLAYER/NOTHING"]})", "sounds/PLAYER/NOTHING"},
        {"ui/screens/Bad.qml", R"(Item { Label { textKey: "UI_NOWHERE"; width: 260 } })", "UI_NOWHERE"},
    };
    // Each round puts one bad file into otherwise empty folders, so exactly one finding is due:
    // none would be a miss, and two a false alarm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this the bad file of the round before could remain and add its own finding.
        fs::remove_all(folder);
        for (std::string_view data : DataFolders)
            fs::create_directories(folder / data);
        // The file may lie deeper than the data folders, as in "catalogue/products", or in the
        // layouts' folder, which is not one of them.
        fs::create_directories((folder / c.file).parent_path());
        base::ReplaceFile((folder / c.file).string(), c.text);
        const ContentCheck check(folder);
        // Stops here if the count is wrong, since the next line reads the first finding.
        ASSERT_EQ(check.Findings().size(), 1u) << Report(check.Findings());
        EXPECT_NE(check.Findings()[0].problem.find(c.found), std::string::npos) << check.Findings()[0].problem;
    }
}

TEST_F(Content, EveryStringHasATextInEveryLanguage) {
    // With a single language there would be nothing to compare.
    ASSERT_GE(engine::Localisation::Locales().size(), 2u);
    const std::set<std::string> complete = ContentCheck::CompleteStrings();
    for (const auto& entry : fs::directory_iterator(Assets() / "strings" / LocalizationManager::LocalizationTable)) {
        const base::Json table = base::Json::Parse(base::ReadFile(entry.path().string()));
        // CompleteStrings leaves incomplete keys out silently, so the tables are read once more to
        // name each such key with its file.
        for (const auto& [key, texts] : table.AsObject())
            EXPECT_TRUE(complete.contains(key)) << entry.path().filename() << " " << key;
    }
}

TEST_F(Content, EverySoundBankHasACueForEachOfItsEnumerators) {
    Play();
    // Enumerators count from zero, so the last one plus one is the number of cues. The ones named
    // here have to stay last: an enumerator added after TERMINAL_START must take its place in this
    // table.
    const struct {
        const char* bank;
        size_t cues;
    } banks[] = {
        {"WALK", 2},
        {"PLAYER", size_t(PlayerEffect::TERMINAL_START) + 1},
        {"GAMEPLAY", size_t(GameplayEffect::TUTORIAL_DONE) + 1},
        {"UI_EFFECT", size_t(UIClipType::WRONG) + 1},
    };
    const base::Json scene = base::Json::Parse(base::ReadFile((Assets() / "scenes/parts/Player.json").string()));
    std::map<std::string, size_t> found;
    // Calls itself for nested values, so it needs a std::function that it can capture by
    // reference. An object that has both `bank` and `clips` is a sound bank, at whatever depth it
    // lies.
    const std::function<void(const base::Json&)> walk = [&](const base::Json& value) {
        if (value.IsObject()) {
            if (const base::Json* bank = value.Find("bank"); bank && value.Find("clips"))
                found[bank->AsText()] = value["clips"].AsArray().size();
            for (const auto& [name, inner] : value.AsObject())
                walk(inner);
        } else if (value.IsArray()) {
            for (const base::Json& inner : value.AsArray())
                walk(inner);
        }
    };
    walk(scene);
    // A bank missing from the scene reads as 0 cues here, so it fails the comparison like a short
    // one.
    for (const auto& b : banks)
        EXPECT_EQ(found[b.bank], b.cues) << b.bank;
}

TEST_F(Content, EveryTemplateBuildsWithItsModelsAndAnchors) {
    Play();
    // A template that others build on may leave its anchors to them.
    std::vector<fs::path> files;
    // Collected from all the files before anything is built, since a base may be listed after the
    // templates that use it.
    std::set<std::string> bases;
    for (const char* folder : {"templates", "_Prefabs"})
        for (const auto& entry : fs::recursive_directory_iterator(Assets() / folder))
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
                const std::string text = base::ReadFile(entry.path().string());
                static const std::regex base(R"re("template":\s*"([^"]+)")re");
                for (auto match = std::sregex_iterator(text.begin(), text.end(), base); match != std::sregex_iterator();
                     ++match)
                    bases.insert((*match)[1]);
            }
    // A switched-off parent holds everything built below, and destroying it clears all of that
    // away at once.
    const Ref<SceneObject> shelf = SceneObject::Create("Unused");
    shelf->SetActive(false);
    for (const fs::path& file : files) {
        // Without its extension the path has the form in which templates name their bases, so the
        // two can be compared.
        const std::string path = fs::relative(file, Assets()).replace_extension().string();
        if (bases.contains(path))
            continue;
        SCOPED_TRACE(path);
        // A template that throws fails with its own path in the trace, and the loop goes on to the
        // rest.
        EXPECT_NO_THROW(Template(path).Instantiate(shelf));
    }
    shelf->Destroy();
    program.Step();
}

TEST_F(Content, ACustomerCanReachEveryShelfOfEveryCupboard) {
    Play();
    // The starter furniture has to pass by itself first; otherwise a failure below could not be
    // laid to the added piece.
    EXPECT_TRUE(UnreachableStandingPoints().empty()) << testing::PrintToString(UnreachableStandingPoints());

    // Each kind of cupboard, alone against the left wall beside the starter furniture.
    const Ref<SceneObject> cupboards = engine::Scene::Find("Cupboards");
    for (const char* kind : {"Shelf", "WideShelf", "Fridge", "WideFridge", "Freezer", "Crates", "SunglassStand"}) {
        SCOPED_TRACE(kind);
        const Ref<SceneObject> piece =
            Template(std::string("_Prefabs/") + kind).Instantiate({-5.4f, 0, 6.4f}, Quat::Euler({0, 90, 0}), cupboards);
        program.Step();
        // Paths are searched on the surface as last built, so it is built again with the new piece
        // standing in the shop.
        engine::Scene::Find("Walkways")->Get<engine::NavSurface>()->Build();
        EXPECT_TRUE(UnreachableStandingPoints().empty()) << testing::PrintToString(UnreachableStandingPoints());
        // Removed before the next kind is put on the same spot, so two pieces never block each
        // other.
        piece->Destroy();
        program.Step();
    }

    // Turned to the wall, its customers would have to stand inside it.
    const Ref<SceneObject> backwards =
        Template("_Prefabs/Shelf").Instantiate({-5.6f, 0, 6.4f}, Quat::Euler({0, 270, 0}), cupboards);
    program.Step();
    engine::Scene::Find("Walkways")->Get<engine::NavSurface>()->Build();
    // Shows that the search can fail: half a turn from the way the others stood, the shelf's one
    // standing place cannot be reached, while the starter furniture's still can.
    EXPECT_EQ(UnreachableStandingPoints().size(), 1u);
    backwards->Destroy();
    program.Step();
}

} // namespace
} // namespace game
