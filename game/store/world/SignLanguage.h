#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class Texture;
}

namespace game {

/// Puts the words on the world's signs, posters and labels into the player's language. The bake writes a texture that
/// has words once for each language (`textures/Signs.ar.png` beside `textures/Signs.png`); the shared texture takes the
/// pixels of the selected one, so every model that wears it follows.
class SignLanguage : public Component {
public:
    static void Describe(TypeBuilder<SignLanguage>& type);

private:
    void OnStarted() override;
    void ShowSelectedLanguage();

    std::vector<std::shared_ptr<engine::Texture>> textures;
    std::string shown; ///< The language code that the textures show now.
};

} // namespace game
