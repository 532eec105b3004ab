/*
 * Turns each .svg file of an assets folder into a recipe for a PNG. A drawing's text is read while
 * the recipes are listed. It serves both as the recipe's ingredients and as the source drawn
 * later, when the recipe's function is called, so the two cannot differ.
 */
#include "tools/bake/baking/pictures/SvgRecipes.h"

#include "tools/bake/baking/pictures/Painter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void Render(const std::string& svg, const std::filesystem::path& source, const std::filesystem::path& file) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid())
        throw std::runtime_error(source.string() + ": not a drawing that can be read");
    // A new QImage holds whatever was in its memory, so it is filled with clear pixels before the
    // drawing goes on top.
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    SavePng(image, file);
}

} // namespace

std::vector<Recipe> SvgRecipes(const std::filesystem::path& assets, const std::string& folder,
                               const std::string& output) {
    std::vector<Recipe> recipes;
    // A missing folder gives no recipes instead of an error.
    if (!std::filesystem::is_directory(assets / folder))
        return recipes;
    for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
        if (entry.path().extension() != ".svg")
            continue;
        const std::filesystem::path& source = entry.path();
        std::string svg = ReadText(source);
        recipes.push_back({output + "/" + source.stem().string() + ".png", svg,
                           [svg, source](const std::filesystem::path& file) { Render(svg, source, file); }});
    }
    // The order of a directory listing is unspecified; sorting makes the list the same each time.
    std::ranges::sort(recipes, {}, &Recipe::output);
    return recipes;
}

} // namespace bake
