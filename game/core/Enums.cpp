/*
 * Gives the shared enums their text names, so that values can be matched with names as well as
 * numbers. Each table pairs a string with an enumerator, so the value comes from the enumerator
 * and not from its place in the table. A new enumerator in the header therefore needs a pair here
 * as well, and the compiler does not report one left out. DayType, DayStateType, UIClipType,
 * PlayerEffect and GameplayEffect get no names here.
 */
#include "game/core/Enums.h"

#include "base/types/TypeBuilder.h"

namespace game {

void RegisterEnums() {
    // Night is 3 here but 1 in DayStateType, so the two enums cannot be converted into each other
    // by number.
    base::RegisterEnum<TimeOfDayType>("TimeOfDayType", {{"Morning", TimeOfDayType::Morning},
                                                        {"Noon", TimeOfDayType::Noon},
                                                        {"Afternoon", TimeOfDayType::Afternoon},
                                                        {"Night", TimeOfDayType::Night}});
    // Money is 0, so a zero-initialised price type means ordinary money and not the premium kind.
    base::RegisterEnum<PriceType>("PriceType", {{"Money", PriceType::Money}, {"Premium", PriceType::Premium}});
    // None sits in the middle, with the number 3, because the order is fixed by the header. A
    // zero-initialised value is Shelf, not None, so "no storage" has to be set explicitly.
    base::RegisterEnum<StorageType>("StorageType", {{"Shelf", StorageType::Shelf},
                                                    {"Fridge", StorageType::Fridge},
                                                    {"Freezer", StorageType::Freezer},
                                                    {"None", StorageType::None},
                                                    {"SunglassStand", StorageType::SunglassStand},
                                                    {"WoodenBox", StorageType::WoodenBox},
                                                    {"Decoration", StorageType::Decoration}});
    base::RegisterEnum<ProductType>(
        "ProductType", {{"StoreProduct", ProductType::StoreProduct}, {"Furniture", ProductType::Furniture}});
    // The digits read as columns, rows and layers: Front_5x1x2 is 5 x 1 x 2 = 10 units,
    // Front_2x2x3 is 12. Different layouts can hold the same number, as Front_4x2x1 and
    // Front_2x4x1 both hold 8, so a count does not identify a layout. The first name alone has the
    // Default_ prefix, and it must be written in full.
    base::RegisterEnum<ShelfPlacingType>("ShelfPlacingType",
                                         {{"Default_Front_4x3x1", ShelfPlacingType::Default_Front_4x3x1},
                                          {"Front_2x2x3", ShelfPlacingType::Front_2x2x3},
                                          {"Front_3x2x1", ShelfPlacingType::Front_3x2x1},
                                          {"Front_6x2x1", ShelfPlacingType::Front_6x2x1},
                                          {"Front_4x2x1", ShelfPlacingType::Front_4x2x1},
                                          {"Front_5x1x2", ShelfPlacingType::Front_5x1x2},
                                          {"Front_2x2x1", ShelfPlacingType::Front_2x2x1},
                                          {"Front_2x4x1", ShelfPlacingType::Front_2x4x1}});
    base::RegisterEnum<StoreItemType>(
        "StoreItemType", {{"Mop", StoreItemType::Mop}, {"FireExtinguisher", StoreItemType::FireExtinguisher}});
    // "Celling" has to stay as it is spelled, since the save builds keys from these names.
    base::RegisterEnum<StoreSkinType>("StoreSkinType", {{"Wall", StoreSkinType::Wall},
                                                        {"Floor", StoreSkinType::Floor},
                                                        {"Celling", StoreSkinType::Celling},
                                                        {"Exterior", StoreSkinType::Exterior}});
    // With a single value, numbered 0, this enum has no way to say "no season"; a zero-initialised
    // value already reads as Christmas.
    base::RegisterEnum<SeasonType>("SeasonType", {{"Christmas", SeasonType::Christmas}});
    // These name the banks only. The cues inside a bank are told apart by number, so reordering a
    // cue enum such as UIClipType would change which sound plays.
    base::RegisterEnum<ClipType>("ClipType", {{"MUSIC", ClipType::MUSIC},
                                              {"WALK", ClipType::WALK},
                                              {"PLAYER", ClipType::PLAYER},
                                              {"GAMEPLAY", ClipType::GAMEPLAY},
                                              {"UI_EFFECT", ClipType::UI_EFFECT}});
    // "SPEED_UP_DEILIVERY" matches the enumerator's spelling. Text that uses the usual spelling
    // would not match this entry.
    base::RegisterEnum<RewardedType>("RewardedType",
                                     {{"SPEED_UP_DEILIVERY", RewardedType::SPEED_UP_DEILIVERY},
                                      {"ADDITIONAL_DOLLARS_10", RewardedType::ADDITIONAL_DOLLARS_10},
                                      {"ADDITIONAL_PREMIUM_10", RewardedType::ADDITIONAL_PREMIUM_10},
                                      {"LEVEL_UP_EXTRA_REWARDS", RewardedType::LEVEL_UP_EXTRA_REWARDS},
                                      {"GIFT_BOX_CLAIM", RewardedType::GIFT_BOX_CLAIM},
                                      {"DAY_SUMMARY_BONUS", RewardedType::DAY_SUMMARY_BONUS},
                                      {"SHOPPING_CART_DISCOUNT", RewardedType::SHOPPING_CART_DISCOUNT}});
    // PICK_UP (0) and PICK_UP_FROM_SHELF (18) are separate actions with separate names, as are
    // OPEN (2) and OPEN_SHOP (9); a match on the beginning of a name would confuse them.
    base::RegisterEnum<ActionType>("ActionType", {{"PICK_UP", ActionType::PICK_UP},
                                                  {"THROW", ActionType::THROW},
                                                  {"OPEN", ActionType::OPEN},
                                                  {"CLOSE", ActionType::CLOSE},
                                                  {"PUT_ON", ActionType::PUT_ON},
                                                  {"PLACE", ActionType::PLACE},
                                                  {"USE", ActionType::USE},
                                                  {"TRASH", ActionType::TRASH},
                                                  {"SET_PRICE", ActionType::SET_PRICE},
                                                  {"OPEN_SHOP", ActionType::OPEN_SHOP},
                                                  {"LEAVE", ActionType::LEAVE},
                                                  {"ROTATE_LEFT", ActionType::ROTATE_LEFT},
                                                  {"ROTATE_RIGHT", ActionType::ROTATE_RIGHT},
                                                  {"MOVE", ActionType::MOVE},
                                                  {"FINISH", ActionType::FINISH},
                                                  {"HIRE", ActionType::HIRE},
                                                  {"LAYOFF", ActionType::LAYOFF},
                                                  {"ITEM_LOCKED", ActionType::ITEM_LOCKED},
                                                  {"PICK_UP_FROM_SHELF", ActionType::PICK_UP_FROM_SHELF},
                                                  {"PACK", ActionType::PACK},
                                                  {"SELL", ActionType::SELL}});
    // The numbers are not continuous: Transaction to LevelUp run from 0 to 14, then
    // CompleteDailyQuest starts again at 101 and PlayChristmasMusic ends at 105. The sixteenth
    // pair thus stands for 101, not 15, so a place in this table must not be used as a value, nor
    // an array be sized by the number of pairs.
    base::RegisterEnum<QuestTarget>("QuestTarget", {{"Transaction", QuestTarget::Transaction},
                                                    {"TransactionCard", QuestTarget::TransactionCard},
                                                    {"TransactionCash", QuestTarget::TransactionCash},
                                                    {"HireWorker", QuestTarget::HireWorker},
                                                    {"WatchRewardedAd", QuestTarget::WatchRewardedAd},
                                                    {"OrderProduct", QuestTarget::OrderProduct},
                                                    {"ServiceCleanStore", QuestTarget::ServiceCleanStore},
                                                    {"ServiceRemoveBoxes", QuestTarget::ServiceRemoveBoxes},
                                                    {"OrderFurniture", QuestTarget::OrderFurniture},
                                                    {"EndDay", QuestTarget::EndDay},
                                                    {"ChangeMusic", QuestTarget::ChangeMusic},
                                                    {"ServiceFireProtection", QuestTarget::ServiceFireProtection},
                                                    {"ChangeAppearance", QuestTarget::ChangeAppearance},
                                                    {"ThrowBox", QuestTarget::ThrowBox},
                                                    {"LevelUp", QuestTarget::LevelUp},
                                                    {"CompleteDailyQuest", QuestTarget::CompleteDailyQuest},
                                                    {"PlayMinutes", QuestTarget::PlayMinutes},
                                                    {"EarnMoney", QuestTarget::EarnMoney},
                                                    {"BuyChristmasDecoration", QuestTarget::BuyChristmasDecoration},
                                                    {"PlayChristmasMusic", QuestTarget::PlayChristmasMusic}});
    // The type's own name is spelled "Iteraction" in both the string and the C++ enum, and a
    // lookup by type name has to use that spelling.
    base::RegisterEnum<InitialIteractionHint>("InitialIteractionHint",
                                              {{"TapToScan", InitialIteractionHint::TapToScan},
                                               {"TapMoney", InitialIteractionHint::TapMoney},
                                               {"TapCard", InitialIteractionHint::TapCard},
                                               {"GiveTheChange", InitialIteractionHint::GiveTheChange},
                                               {"EnterPayment", InitialIteractionHint::EnterPayment},
                                               {"SetPriceUseSlider", InitialIteractionHint::SetPriceUseSlider}});
}

} // namespace game
