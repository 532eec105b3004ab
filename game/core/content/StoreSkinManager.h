#pragma once

#include "game/core/Singleton.h"
#include "game/core/catalogue/StoreSkinDataSO.h"

namespace game {

/// Puts the chosen looks on the store's walls, floor, ceiling and outside.
class StoreSkinManager : public Singleton<StoreSkinManager> {
public:
    using Skins = std::vector<std::shared_ptr<StoreSkinDataSO>>;
    static void Describe(TypeBuilder<StoreSkinManager>& type);

    /// Does nothing for an id that the surface does not have.
    void SetSkin(StoreSkinType type, int id, bool save);

    /// By surface, the dearest first.
    Skins GetStoreSkinDatas() const;
    Skins GetStoreSkinDatasByType(StoreSkinType type) const;
    /// May be none.
    std::shared_ptr<StoreSkinDataSO> GetStoreSkinDataByTypeAndId(StoreSkinType type, int id) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDataLoaded();

    Skins storeSkinDatas;
};

} // namespace game
