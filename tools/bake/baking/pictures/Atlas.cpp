/*
 * Collects pictures into shared textures and makes the recipes that paint them. Gather measures
 * each picture, groups it by atlas name and packs the groups, which fixes the positions that Find
 * reports and the textures are painted with. The recipes paint nothing until they are run. They
 * hold on to the script, the wordings and the atlases, so all of these must stay where they are
 * until the baking is over.
 */
#include "tools/bake/baking/pictures/Atlas.h"

#include "tools/bake/baking/pictures/Painter.h"

#include <QPainter>
#include <bit>
#include <fmt/format.h>

namespace bake {
namespace {

constexpr int Width = 2048;
constexpr int Margin = 6; ///< Filled with the picture's own edge, so that neighbours do not show at a distance.
// The strip at the left of the first row that stays white, for plain faces.
constexpr int WhiteWidth = 32;

} // namespace

std::vector<Atlas> Atlas::Gather(const Script& script) {
    std::vector<Atlas> atlases;
    std::set<std::string> names;
    for (const Statement* picture : script.All("picture")) {
        const auto atlasName = picture->Option("atlas");
        if (!atlasName)
            continue;
        // The names are gathered over all atlases, so two atlases cannot hold pictures of the same
        // name either.
        if (!names.insert(picture->Argument(0)).second)
            picture->Fail("this picture is defined twice");
        const auto found = std::ranges::find(atlases, *atlasName, &Atlas::name);
        Atlas& atlas = found == atlases.end() ? atlases.emplace_back() : *found;
        const QSize size = PictureSize(script.Open(*picture));
        // A picture may be at most 2048 - 12 - 32 = 2004 wide. It then fits in any row, even the
        // first with its white strip, and Pack need not handle one that does not.
        if (size.width() + 2 * Margin + WhiteWidth > Width)
            picture->Fail("this picture is wider than an atlas");
        atlas.name = *atlasName;
        atlas.cells.push_back({picture->Argument(0), picture, size.width(), size.height()});
    }
    for (Atlas& atlas : atlases)
        atlas.Pack();
    return atlases;
}

void Atlas::Pack() {
    // With the tallest first, the pictures of a row have much the same height and waste little
    // room. Equal heights keep the script's order, so the layout is repeatable.
    std::ranges::stable_sort(cells, std::greater(), &Cell::height);
    int x = WhiteWidth, y = 0;
    for (Cell& cell : cells) {
        if (x + cell.width + 2 * Margin > Width) {
            // Later rows start at the left edge, as only the first leaves room for white. `height`
            // is the lower end of everything placed so far and so the top of the new row.
            x = 0;
            y = height;
        }
        cell.x = x + Margin;
        cell.y = y + Margin;
        x += cell.width + 2 * Margin;
        height = std::max(height, y + cell.height + 2 * Margin);
    }
    // Rounds up to a power of two: 300 becomes 512.
    height = int(std::bit_ceil(unsigned(height)));
}

std::optional<base::Rect> Atlas::Find(const std::string& picture) const {
    const auto cell = std::ranges::find(cells, picture, &Cell::name);
    if (cell == cells.end())
        return {};
    // Needs the final height, so it holds only after Pack.
    const base::Vec2 pixel{1.0f / Width, 1.0f / float(height)};
    return base::Rect{base::Vec2{float(cell->x), float(cell->y)} * pixel,
                      base::Vec2{float(cell->width), float(cell->height)} * pixel};
}

const Statement* Atlas::Source(const std::string& picture) const {
    const auto cell = std::ranges::find(cells, picture, &Cell::name);
    return cell == cells.end() ? nullptr : cell->picture;
}

// Positions are not written, because they follow from the sizes in packed order.
std::string Atlas::Layout() const {
    std::string text = name;
    for (const Cell& cell : cells)
        text += fmt::format(" {} {} {}", cell.name, cell.width, cell.height);
    return text;
}

std::vector<Recipe> Atlas::TextureRecipes(const Script& script, const std::vector<Wording>& languages) const {
    std::string source;
    for (const Cell& cell : cells)
        source += script.Ingredients(*cell.picture);
    std::vector<Recipe> recipes{TextureRecipe(script, "textures/" + name + ".png", languages.data())};
    // An atlas without words to translate looks the same in every language, so its first texture
    // serves all.
    if (!Wording::KeysIn(source).empty())
        for (size_t i = 1; i < languages.size(); ++i)
            recipes.push_back(
                TextureRecipe(script, fmt::format("textures/{}.{}.png", name, languages[i].Code()), &languages[i]));
    return recipes;
}

Recipe Atlas::TextureRecipe(const Script& script, const std::string& output, const Wording* wording) const {
    std::string ingredients;
    for (const Cell& cell : cells)
        ingredients += script.Ingredients(*cell.picture);
    // Adding the wording's share makes a changed translation put the texture out of date, even
    // when no picture has changed.
    if (wording)
        ingredients += wording->Ingredients(ingredients);
    const auto make = [this, &script, wording](const std::filesystem::path& file) {
        QImage texture(Width, height, QImage::Format_RGB32);
        texture.fill(Qt::white);
        QPainter painter(&texture);
        for (const Cell& cell : cells) {
            const QImage picture = Paint(script.Open(*cell.picture), "atlas zoom", wording);
            const QRect place(cell.x, cell.y, cell.width, cell.height);
            // The picture is first stretched over its cell and margin, then drawn at its true size
            // on top. What remains of the stretched one is a border in the colours of the
            // picture's edge.
            painter.drawImage(place.adjusted(-Margin, -Margin, Margin, Margin), picture);
            painter.drawImage(place, picture);
        }
        painter.end();
        SavePng(texture, file);
    };
    return {output, ingredients, make};
}

std::vector<Recipe> PictureRecipes(const Script& script, const std::vector<Atlas>& atlases,
                                   const std::vector<Wording>& languages) {
    std::vector<Recipe> recipes;
    for (const Atlas& atlas : atlases)
        std::ranges::move(atlas.TextureRecipes(script, languages), std::back_inserter(recipes));
    const Wording* first = languages.data();
    for (const Statement* picture : script.All("picture")) {
        if (picture->Option("atlas"))
            continue;
        std::string ingredients = script.Ingredients(*picture);
        if (first)
            ingredients += first->Ingredients(ingredients);
        // The picture's statement is captured by pointer and opened again when the recipe runs.
        recipes.push_back({picture->Argument(0) + ".png", ingredients, [&script, picture, first](const auto& file) {
                               SavePng(Paint(script.Open(*picture), "atlas zoom", first), file);
                           }});
    }
    return recipes;
}

} // namespace bake
