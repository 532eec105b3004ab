/*
 * Registers the core area's types under the names by which data refers to them. RegisterCoreTypes
 * first calls the functions for the shared enums and the save records, then adds the gift box and
 * rating records, and last a list of managers, controllers and data classes. Each entry ties a C++
 * type to a string, and nothing but this list keeps the two in step.
 */
#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductLicenseData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/catalogue/PushNotificationsData.h"
#include "game/core/catalogue/SectionData.h"
#include "game/core/catalogue/SongData.h"
#include "game/core/catalogue/StoreItemData.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/clock/PlaytimeManager.h"
#include "game/core/content/StoreItemsManager.h"
#include "game/core/content/StoreMusicManager.h"
#include "game/core/content/StoreSkinManager.h"
#include "game/core/economy/BillsManager.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/core/save/GiftBoxRecord.h"
#include "game/core/save/RateUsRecord.h"
#include "game/core/seasons/SeasonsManager.h"

namespace game {

void RegisterCoreTypes() {
    RegisterEnums();
    RegisterSaveRecords();
    base::RegisterType<GiftBoxRecord>("GiftBoxRecord");
    // This enum is not among the shared ones in Enums.h, so its names are given here, just ahead
    // of the rating record. A new result needs its own pair in this table; the compiler does not
    // ask for one.
    base::RegisterEnum<RateUsLastResult>("RateUsLastResult",
                                         {{"Default", RateUsLastResult::Default},
                                          {"CanceledFirstTime", RateUsLastResult::CanceledFirstTime},
                                          {"Canceled", RateUsLastResult::Canceled},
                                          {"Support", RateUsLastResult::Support},
                                          {"Rated", RateUsLastResult::Rated}});
    base::RegisterType<RateUsRecord>("RateUsRecord");
    // From here on the entries are in alphabetical order, which makes a missing or doubled one
    // easy to spot. The strings repeat the class names by hand: renaming a class in C++ leaves its
    // string as it was, and changing the string changes the name that existing data must use.
    base::RegisterType<BillsManager>("BillsManager");
    base::RegisterType<ChristmasSeasonController>("ChristmasSeasonController");
    base::RegisterType<DataSaver>("DataSaver");
    base::RegisterType<FurnitureData>("FurnitureData");
    base::RegisterType<GameManager>("GameManager");
    base::RegisterType<GameTimeManager>("GameTimeManager");
    base::RegisterType<LocalizationManager>("LocalizationManager");
    base::RegisterType<PlayerManager>("PlayerManager");
    base::RegisterType<PlaytimeManager>("PlaytimeManager");
    base::RegisterType<ProductData>("ProductData");
    base::RegisterType<ProductLicenseData>("ProductLicenseData");
    base::RegisterType<ProductManager>("ProductManager");
    base::RegisterType<PushNotification>("PushNotification");
    base::RegisterType<PushNotificationsData>("PushNotificationsData");
    // The underscore is part of the registered name, as it is of the class's.
    base::RegisterType<QuestCategoryRequirement_Season>("QuestCategoryRequirement_Season");
    base::RegisterType<QuestsManager>("QuestsManager");
    base::RegisterType<SeasonsManager>("SeasonsManager");
    base::RegisterType<SectionData>("SectionData");
    base::RegisterType<SongData>("SongData");
    base::RegisterType<StoreItemData>("StoreItemData");
    base::RegisterType<StoreItemsManager>("StoreItemsManager");
    base::RegisterType<StoreLevelManager>("StoreLevelManager");
    base::RegisterType<StoreMusicManager>("StoreMusicManager");
    base::RegisterType<StoreSkinManager>("StoreSkinManager");
}

} // namespace game
