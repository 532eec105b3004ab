#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// Fills the WorldText beside it from the string table each time it appears.
class WorldCaption : public Component {
public:
    static void Describe(TypeBuilder<WorldCaption>& type);

    void OnEnabled() override;

private:
    std::string key;
};

} // namespace game
