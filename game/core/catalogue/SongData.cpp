#include "game/core/catalogue/SongData.h"

#include "base/types/TypeBuilder.h"
#include "game/core/flow/GameManager.h"

namespace game {

void SongData::Describe(TypeBuilder<SongData>& type) {
    type.Field("ID", &SongData::ID).Field("NameKey", &SongData::NameKey).Field("Clip", &SongData::Clip);
    type.Field("UnlockedByDefault", &SongData::UnlockedByDefault).Field("Price", &SongData::Price);
}

bool SongData::CanAfford() const {
    return GameManager::Instance()->HasEnoughPremium(Price);
}

void SongData::ConsumePriceCurrency() const {
    GameManager::Instance()->DecreasePremium(Price);
}

} // namespace game
