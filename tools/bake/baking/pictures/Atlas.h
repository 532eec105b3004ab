#pragma once

#include "tools/bake/baking/Oven.h"
#include "tools/bake/baking/pictures/Wording.h"
#include "tools/bake/baking/script/Script.h"

namespace bake {

/// Many small pictures in one texture, so that the models that wear them share a material.
class Atlas {
public:
    /// Every atlas is white here, so plain faces can share a slot with printed ones.
    static constexpr base::Vec2 WhiteSpot{0.004f, 0.004f};

    /// One atlas for each name given in the `atlas` option of the script's pictures.
    static std::vector<Atlas> Gather(const Script& script);

    /// Also the name of its texture and of its material.
    const std::string& Name() const { return name; }
    /// In texture coordinates.
    std::optional<base::Rect> Find(const std::string& picture) const;
    /// The statement that draws one of its pictures; null when it has no picture of that name.
    const Statement* Source(const std::string& picture) const;
    /// Changes when a picture moves.
    std::string Layout() const;
    /// `textures/<name>.png` in the first language, and `textures/<name>.<code>.png` in each other language when the
    /// atlas has words to translate.
    std::vector<Recipe> TextureRecipes(const Script& script, const std::vector<Wording>& languages) const;

private:
    struct Cell {
        std::string name;
        const Statement* picture;
        int width, height;
        int x = 0, y = 0;
    };

    void Pack();
    Recipe TextureRecipe(const Script& script, const std::string& output, const Wording* wording) const;

    std::string name;
    std::vector<Cell> cells;
    int height = 0;
};

/// The atlases' textures and `<name>.png` for every picture that is in none.
std::vector<Recipe> PictureRecipes(const Script& script, const std::vector<Atlas>& atlases,
                                   const std::vector<Wording>& languages);

} // namespace bake
