#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// Lays out the rows of world text beneath it in reading order each time it appears: in a right-to-left language
/// every text moves to the other side of its row and keeps to the other edge, so that a caption still comes first.
class RightToLeftRows : public Component {
public:
    static void Describe(TypeBuilder<RightToLeftRows>&) {}

    void OnEnabled() override;

private:
    bool mirrored = false; ///< Whether the texts stand as for a right-to-left language.
};

} // namespace game
