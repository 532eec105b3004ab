/*
 * Reads the options, sets up a Qt application without a display, and bakes the game's files from
 * their sources. The recipes run in three batches through one oven: first sounds, pictures, models
 * and SVGs, then promos, then portraits, once the engine can load from the output folder too. A
 * standard exception on the way ends the tool with a message and status 1.
 */
#include "engine/render/RenderTypes.h"
#include "engine/render/Typeface.h"
#include "engine/scene/Resources.h"
#include "tools/bake/baking/pictures/SvgRecipes.h"
#include "tools/bake/baking/promo/PromoRecipes.h"
#include "tools/bake/baking/shapes/ModelRecipes.h"
#include "tools/bake/baking/sound/SoundRecipes.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <fmt/format.h>
#include <thread>

namespace {

struct Options {
    std::filesystem::path assets;
    std::filesystem::path output;
    std::filesystem::path soundFont;
};

void BakeAll(const Options& options) {
    const bake::Script script(bake::ReadStatements(options.assets / "art", ".art"));
    const std::vector<bake::Atlas> atlases = bake::Atlas::Gather(script);
    const std::vector<bake::Wording> languages = bake::Wording::ReadAll(options.assets);

    // The slowest go first, so that the threads finish together.
    auto recipes = bake::SoundRecipes(bake::ReadStatements(options.assets / "sound", ".sound"), options.soundFont);
    std::ranges::move(bake::PictureRecipes(script, atlases, languages), std::back_inserter(recipes));
    std::ranges::move(bake::ModelRecipes(script, atlases), std::back_inserter(recipes));
    std::ranges::move(bake::SvgRecipes(options.assets, "crosspromo/art", "crosspromo/creatives"),
                      std::back_inserter(recipes));

    bake::Oven oven(options.output, BAKER_VERSION);
    oven.Bake(recipes, std::thread::hardware_concurrency());
    oven.Bake(bake::PromoRecipes(script, options.assets / "crosspromo/apps.json"), std::thread::hardware_concurrency());

    // The output folder is registered only now that the earlier batches have been baked into it.
    // The portraits get a single thread, unlike those batches.
    engine::Resources::AddFolder(options.assets);
    engine::Resources::AddFolder(options.output);
    engine::RegisterRenderTypes();
    oven.Bake(bake::PortraitRecipes(script, atlases, languages), 1);

    // Has to follow the last batch, because until then the oven has not been given every recipe.
    oven.RemoveLeftovers();
    fmt::print("Baked {} files\n", oven.BakedCount());
}

} // namespace

// A failure that nothing here handles stops the tool with its message, which is what a tool should do.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    Options options;
    CLI::App commandLine("Turns the sources of art and sound into the files that the game loads.");
    commandLine.add_option("--assets", options.assets, "The folder that holds art/ and sound/")->required();
    commandLine.add_option("--output", options.output, "Where the results go")->required();
    commandLine.add_option("--sound-font", options.soundFont, "A General MIDI sound font")->required();
    // Returns from `main` on `--help` or a missing option, before Qt starts or anything is baked.
    CLI11_PARSE(commandLine, argc, argv);

    // Fonts need an application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this is constructed, so the variable must be set by now. The
    // object has to outlive the baking.
    const QGuiApplication application(argc, argv);
    engine::InstallTypefaces();
    try {
        BakeAll(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    return 0;
}
