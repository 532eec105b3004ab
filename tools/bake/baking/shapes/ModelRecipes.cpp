#include "tools/bake/baking/shapes/ModelRecipes.h"

#include "base/Files.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Resources.h"
#include "tools/bake/baking/shapes/Sculptor.h"

namespace bake {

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
    std::vector<Recipe> recipes;
    for (const Statement* model : script.All("model")) {
        const auto name = model->Option("portrait");
        if (!name)
            continue;
        const base::Vec2 view = script.Open(*model).Pair("view", {22, 16});
        const auto make = [camera, model, view](const std::filesystem::path& file) {
            if (!*camera)
                camera->emplace();
            const std::string bytes = engine::Resources::LoadBytes("models/" + model->Argument(0) + ".model");
            (*camera)->Portrait(engine::ModelFile::Read(bytes), {.yaw = 180 + view.x, .pitch = view.y}).SavePng(file);
        };
        recipes.push_back({"_Sprites/" + *name + ".png", script.Ingredients(*model) + surfaces, make});
    }
    return recipes;
}

} // namespace bake
