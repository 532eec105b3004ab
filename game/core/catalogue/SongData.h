#pragma once

#include "game/core/Vocabulary.h"

namespace game {

struct SongData {
    static void Describe(TypeBuilder<SongData>& type);

    bool CanAfford() const;
    void ConsumePriceCurrency() const;

    std::string ID; ///< What the save calls it.
    std::string NameKey;
    std::string Clip; ///< The path of its sound, which is loaded only while it plays.
    bool UnlockedByDefault = false;
    int Price = 0; ///< In premium currency.
};

} // namespace game
