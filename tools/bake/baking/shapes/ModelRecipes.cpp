#include "tools/bake/baking/shapes/ModelRecipes.h"

#include "base/Files.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Resources.h"
#include "tools/bake/baking/shapes/Sculptor.h"

#include <fmt/format.h>

namespace bake {
namespace {

/// The sources of the pictures with words that the model wears; empty when it wears none.
std::string WordedPictures(const Script& script, const Statement& model, const std::vector<Atlas>& atlases) {
    std::string sources;
    for (const std::string& name : PicturesOf(script.Open(model)))
        for (const Atlas& atlas : atlases)
            if (const Statement* picture = atlas.Source(name))
                if (std::string source = script.Ingredients(*picture); !Wording::KeysIn(source).empty())
                    sources += source;
    return sources;
}

} // namespace

std::vector<Recipe> ModelRecipes(const Script& script, const std::vector<Atlas>& atlases) {
    std::string layouts;
    for (const Atlas& atlas : atlases)
        layouts += atlas.Layout();
    std::vector<Recipe> recipes;
    for (const Statement* model : script.All("model")) {
        const auto make = [&script, &atlases, model](const std::filesystem::path& file) {
            base::ReplaceFile(file, Sculpt(script.Open(*model), atlases).Write());
        };
        recipes.push_back({"models/" + model->Argument(0) + ".model", script.Ingredients(*model) + layouts, make});
    }
    return recipes;
}

std::vector<Recipe> PortraitRecipes(const Script& script, const std::vector<Atlas>& atlases,
                                    const std::vector<Wording>& languages) {
    std::string surfaces;
    for (const Atlas& atlas : atlases)
        surfaces += atlas.TextureRecipes(script, languages)[0].ingredients;
    for (const std::string& material : engine::Resources::List("materials"))
        surfaces += engine::Resources::LoadBytes(material);
    surfaces = std::to_string(std::hash<std::string>()(surfaces));

    // Starting the renderer takes a while, so it waits for the first picture that is due.
    const auto camera = std::make_shared<std::optional<engine::Offscreen>>();
    const auto portrait = [camera](const Statement* model, base::Vec2 view, std::string language) {
        return [=](const std::filesystem::path& file) {
            if (!*camera)
                camera->emplace();
            // The textures that the model wears follow the language of the resources when they are next drawn.
            engine::Resources::SetLanguage(language);
            const std::string bytes = engine::Resources::LoadBytes("models/" + model->Argument(0) + ".model");
            (*camera)->Portrait(engine::ModelFile::Read(bytes), {.yaw = 180 + view.x, .pitch = view.y}).SavePng(file);
        };
    };
    struct Sitter {
        const Statement* model;
        std::string name;
        base::Vec2 view;
        std::string ingredients;
        std::string words; ///< The sources of the pictures with words on it.
    };
    std::vector<Sitter> sitters;
    for (const Statement* model : script.All("model"))
        if (const auto name = model->Option("portrait"))
            sitters.push_back({model, *name, script.Open(*model).Pair("view", {22, 16}),
                               script.Ingredients(*model) + surfaces, WordedPictures(script, *model, atlases)});

    std::vector<Recipe> recipes;
    for (const Sitter& sitter : sitters)
        recipes.push_back({"_Sprites/" + sitter.name + ".png", sitter.ingredients,
                           portrait(sitter.model, sitter.view, languages.empty() ? "" : languages[0].Code())});
    // A model with words printed on it is taken again in each further language, one language after the other so
    // that the textures change as seldom as they can.
    for (size_t i = 1; i < languages.size(); ++i)
        for (const Sitter& sitter : sitters)
            if (!sitter.words.empty())
                recipes.push_back({fmt::format("_Sprites/{}.{}.png", sitter.name, languages[i].Code()),
                                   sitter.ingredients + languages[i].Ingredients(sitter.words),
                                   portrait(sitter.model, sitter.view, languages[i].Code())});
    return recipes;
}

} // namespace bake
