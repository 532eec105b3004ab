#include "tools/bake/baking/shapes/ModelRecipes.h"

#include "base/Files.h"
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

} // namespace bake
