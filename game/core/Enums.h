#pragma once

// Kinds that several parts of the game share. Saves hold some of their numbers and names, so only ever append.
namespace game {

enum class DayType { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

enum class DayStateType { Day, Night };

enum class TimeOfDayType { Morning, Noon, Afternoon, Night };

enum class PriceType { Money, Premium };

/// Where a product is stocked, or what a piece of furniture is.
enum class StorageType { Shelf, Fridge, Freezer, None, SunglassStand, WoodenBox, Decoration };

/// What a box or an order line holds.
enum class ProductType { StoreProduct, Furniture };

/// How units stand on a shelf: columns, rows and layers.
enum class ShelfPlacingType {
    Default_Front_4x3x1,
    Front_2x2x3,
    Front_3x2x1,
    Front_6x2x1,
    Front_4x2x1,
    Front_5x1x2,
    Front_2x2x1,
    Front_2x4x1,
};

enum class StoreItemType { Mop, FireExtinguisher };

/// Each name is part of a key in the save, spelling and all.
enum class StoreSkinType { Wall, Floor, Celling, Exterior };

enum class SeasonType { Christmas };

/// What a rewarded video is watched for.
enum class RewardedType {
    SPEED_UP_DEILIVERY,
    ADDITIONAL_DOLLARS_10,
    ADDITIONAL_PREMIUM_10,
    LEVEL_UP_EXTRA_REWARDS,
    GIFT_BOX_CLAIM,
    DAY_SUMMARY_BONUS,
    SHOPPING_CART_DISCOUNT,
};

/// What the player can do with what they aim at or hold.
enum class ActionType {
    PICK_UP,
    THROW,
    OPEN,
    CLOSE,
    PUT_ON,
    PLACE,
    USE,
    TRASH,
    SET_PRICE,
    OPEN_SHOP,
    LEAVE,
    ROTATE_LEFT,
    ROTATE_RIGHT,
    MOVE,
    FINISH,
    HIRE,
    LAYOFF,
    ITEM_LOCKED,
    PICK_UP_FROM_SHELF,
    PACK,
    SELL,
};

/// Something that happens in the game and can advance a quest.
enum class QuestTarget {
    Transaction,
    TransactionCard,
    TransactionCash,
    HireWorker,
    WatchRewardedAd,
    OrderProduct,
    ServiceCleanStore,
    ServiceRemoveBoxes,
    OrderFurniture,
    EndDay,
    ChangeMusic,
    ServiceFireProtection,
    ChangeAppearance,
    ThrowBox,
    LevelUp,
    CompleteDailyQuest = 101,
    PlayMinutes,
    EarnMoney,
    BuyChristmasDecoration,
    PlayChristmasMusic,
};

/// Hints for a player's first sales and prices.
enum class InitialIteractionHint { TapToScan, TapMoney, TapCard, GiveTheChange, EnterPayment, SetPriceUseSlider };

/// The banks of sounds. A cue's number is its place in its bank.
enum class ClipType { MUSIC, WALK, PLAYER, GAMEPLAY, UI_EFFECT };

enum class UIClipType { TERMINAL_CLICK, CLICK, SHOW_SHOP, NOTIFICATION, COMPLETED, WRONG };

enum class PlayerEffect {
    OPEN,
    THROW,
    PUT_ON_SHELF,
    DROP,
    SCAN,
    CASHIER_DRAWER,
    PAYMENT_OK,
    PAYMENT_WRONG,
    BILL,
    COIN,
    PICK_UP,
    TERMINAL_START,
};

enum class GameplayEffect { PUT_ON_CHECKOUT, TUTORIAL_DONE };

void RegisterEnums();

} // namespace game
