/*
 * Applies a skin to each of the store's four surfaces and looks skins up. While enabled it listens
 * for loaded data, then reads the saved ID of each surface and sends it through SetSkin, which
 * finds the skin by surface and ID, stores the choice if asked and hands the first material to the
 * Supermarket.
 */
#include "game/core/content/StoreSkinManager.h"

#include "game/core/save/DataSaver.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {

void StoreSkinManager::Describe(TypeBuilder<StoreSkinManager>& type) {
    type.Field("storeSkinDatas", &StoreSkinManager::storeSkinDatas);
}

void StoreSkinManager::OnEnabled() {
    DataSaver::OnDataLoaded() += {this, &StoreSkinManager::OnDataLoaded};
}

void StoreSkinManager::OnDisabled() {
    DataSaver::OnDataLoaded() -= {this, &StoreSkinManager::OnDataLoaded};
}

void StoreSkinManager::OnDataLoaded() {
    using enum StoreSkinType;
    for (const StoreSkinType type : {Wall, Floor, Celling, Exterior})
        SetSkin(type, DataSaver::Instance()->GetStoreSkinIdByType(type), true);
}

void StoreSkinManager::SetSkin(StoreSkinType type, int id, bool save) {
    // An unknown ID returns before the save is touched, so the stored choice and the current look
    // both stay.
    const auto skin = GetStoreSkinDataByTypeAndId(type, id);
    if (!skin)
        return;
    if (save)
        DataSaver::Instance()->SetStoreSkinIdByType(type, id);

    const auto& material = skin->GetSkinMaterials().at(0);
    Supermarket& building = *Environment::Instance()->GetSupermarket();
    switch (type) {
    case StoreSkinType::Wall:
        return building.ChangeWall(material, true);
    case StoreSkinType::Floor:
        return building.ChangeFloor(material);
    case StoreSkinType::Celling:
        return building.ChangeCellings(material);
    case StoreSkinType::Exterior:
        return building.ChangeExterior(material);
    }
}

StoreSkinManager::Skins StoreSkinManager::GetStoreSkinDatas() const {
    Skins sorted = storeSkinDatas;
    // The negated cost puts the dearest first within a surface, so 100, 300, 200 become 300, 200,
    // 100; the stable sort keeps the list's order among equal prices.
    std::ranges::stable_sort(sorted, {},
                             [](auto& skin) { return std::pair(skin->GetStoreSkinType(), -skin->GetSkinCost()); });
    return sorted;
}

StoreSkinManager::Skins StoreSkinManager::GetStoreSkinDatasByType(StoreSkinType type) const {
    Skins skins = storeSkinDatas;
    std::erase_if(skins, [type](const auto& skin) { return skin->GetStoreSkinType() != type; });
    return skins;
}

std::shared_ptr<StoreSkinDataSO> StoreSkinManager::GetStoreSkinDataByTypeAndId(StoreSkinType type, int id) const {
    // An ID counts only within its surface, so the type is filtered first.
    const Skins skins = GetStoreSkinDatasByType(type);
    const auto found = std::ranges::find(skins, id, &StoreSkinDataSO::GetSkinTypeId);
    return found != skins.end() ? *found : nullptr;
}

} // namespace game
