/*
 * Maps a song's fields to their names and leaves both the check of the premium balance and the
 * payment to GameManager.
 */
#include "game/core/catalogue/SongData.h"

#include "base/types/TypeBuilder.h"
#include "game/core/flow/GameManager.h"

namespace game {

void SongData::Describe(TypeBuilder<SongData>& type) {
    type.Field("id", &SongData::ID).Field("nameKey", &SongData::NameKey).Field("clip", &SongData::Clip);
    type.Field("unlockedByDefault", &SongData::UnlockedByDefault).Field("price", &SongData::Price);
}

bool SongData::CanAfford() const {
    return GameManager::Instance()->HasEnoughPremium(Price);
}

// Does not ask CanAfford first, unlike StoreItemData::ConsumePriceMoney.
void SongData::ConsumePriceCurrency() const {
    GameManager::Instance()->DecreasePremium(Price);
}

} // namespace game
