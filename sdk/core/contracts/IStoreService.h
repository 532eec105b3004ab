/*
 * Declares an abstract store that keeps items and currencies, each known by a string id, and sells
 * items for real money or for an in-game currency. Queries return read-only descriptions or plain
 * numbers, while purchases, consumption and currency changes go through the service. Results come
 * back as a return value or a callback, and events tell the rest of the program about changes.
 */
#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::InAppPurchases {
// Used only by reference in an event, so the name is enough here; a handler that reads the
// purchase needs the definition.
class IPurchase;
}

namespace Halvern::Store {

// State reports one value at a time, so restoring and purchasing cannot both show at once.
enum class StoreState { NotInitialized, Initializing, Idle, Restoring, Purchasing };
enum class PriceFormat { Raw, Name, Symbol };

/// Of an item or a currency. An empty currency is the default one.
using Id = std::string;

using StoreItemEventDelegate = Event<const Id&>;
using StoreItemCurrencyEventDelegate = Event<const Id&, const Id&>;
using StoreCurrencyEventDelegate = Event<const Id&, std::int64_t>;
/// The currency, its count, then its previous count.
using StoreCurrencyChangedFromEventDelegate = Event<const Id&, std::int64_t, std::int64_t>;

class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual Id CurrencyID() const = 0;
    // Results named LocaleKey are keys to look up, not text to display.
    virtual std::string CurrencyNameLocaleKey() const = 0;
    virtual std::string CurrencyPriceFormatLocaleKey() const = 0;
    virtual bool IsConsumable() const = 0;
};

class IStoreItem {
public:
    virtual ~IStoreItem() = default;
    virtual Id ItemID() const = 0;
    virtual std::string ItemNameLocaleKey() const = 0;
    virtual std::string ItemDescriptionLocaleKey() const = 0;
    // Whole cents avoid fractions: a value of 4.99 is 499.
    virtual int ValueInCents() const = 0;
    virtual bool IsInapp() const = 0;
    virtual bool IsConsumable() const = 0;
    virtual bool AutoconsumeOnPurchase() const = 0;
    // Gives just the ids; ask GetDependentItemCount for the number that belongs to each.
    virtual std::vector<Id> DependentItemIDs() const = 0;
    virtual int GetCurrencyCost(const Id& currency) const = 0;
    virtual int GetDependentItemCount(const Id& item) const = 0;
};

class IStoreService : public virtual IAsyncCoreService {
public:
    virtual StoreState State() const = 0;
    virtual void InitializeItems(Callback<bool> finished) = 0;
    virtual void RestoreItems(Callback<bool> finished) = 0;

    // A raw pointer leaves room for an unknown id and passes no ownership, so test it and never
    // delete it.
    virtual const IStoreItem* GetStoreItem(const Id& item) const = 0;
    virtual std::vector<Id> GetAllItemIDs() const = 0;
    virtual std::vector<const IStoreItem*> GetAllItems() const = 0;
    virtual OrderedMap<std::string, std::string> GetItemParameters(const Id& item) const = 0;
    virtual bool IsItemPurchased(const Id& item) const = 0;
    virtual bool IsItemPurchasedForRealMoney(const Id& item) const = 0;
    virtual bool IsItemConsumable(const Id& item) const = 0;
    virtual bool IsItemDefined(const Id& item) const = 0;
    virtual bool IsItemUnlockDependent(const Id& item, const Id& dependencyItem) const = 0;
    virtual bool IsItemAffordable(const Id& item, const Id& currency = {}) const = 0;
    // The amount comes last, so asking for three in the default currency is written
    // CanPurchaseForCurrency(item, {}, 3).
    virtual bool CanPurchaseForCurrency(const Id& item, const Id& currency = {}, int itemAmount = 1) const = 0;
    virtual int GetItemCount(const Id& item) const = 0;
    // Wider than the int of IStoreItem::GetCurrencyCost, so it compares with GetCurrencyCount
    // without narrowing.
    virtual std::int64_t GetItemCurrencyCost(const Id& item, const Id& currency = {}) const = 0;
    virtual std::string GetItemFormattedPrice(const Id& item, const Id& currency, PriceFormat format) const = 0;
    virtual Id GetMinimumSufficientPackToBuyItem(const Id& item, const Id& currency, int itemCount) const = 0;

    // Real money answers through the callback, currency through the return value below, so code
    // that offers both must handle the outcome in two ways.
    virtual void TryItemPurchaseForRealMoney(const Id& item, Callback<const Id&, bool> finished) = 0;
    // Items and currencies share one string type, so swapping the first two arguments still
    // compiles.
    virtual bool TryItemPurchaseForCurrency(const Id& item, const Id& currency, int itemAmount) = 0;
    virtual void UnlockStoreItem(const Id& item) = 0;
    virtual bool ConsumeItem(const Id& item, int amountToConsume) = 0;
    virtual void AddConsumableItems(const Id& item, int count) = 0;

    virtual const ICurrency* DefaultCurrency() const = 0;
    virtual const ICurrency* GetCurrency(const Id& currency) const = 0;
    virtual std::vector<Id> GetAllCurrencyIDs() const = 0;
    virtual bool IsCurrencyConsumable(const Id& currency) const = 0;
    virtual std::int64_t GetCurrencyCount(const Id& currency = {}) const = 0;
    virtual void SetCurrencyCount(const Id& currency, std::int64_t count) = 0;
    virtual void AddCurrency(const Id& currency, std::int64_t amount) = 0;
    // The result has to be checked before anything is granted, since a reduction can be refused.
    virtual bool TryReduceCurrency(const Id& currency, std::int64_t amount) = 0;

    StoreItemEventDelegate ItemPurchasePopupOpened, ItemPurchaseStart, ItemPurchaseSuccess, ItemPurchaseFail;
    Event<const Id&, const InAppPurchases::IPurchase&> InAppItemPurchaseSuccess;
    Event<> RestoreStarted, RestoreSuccess, RestoreFail;
    StoreItemEventDelegate ItemConsumed, ItemCountChanged;
    StoreCurrencyEventDelegate CurrencyCountChanged;
    // Going from 100 to 150 is reported as the id, 150, then 100: the new count comes before the
    // old.
    StoreCurrencyChangedFromEventDelegate CurrencyCountChangedFrom;
    Event<> StoreInitializationStarted, StoreInitializationSuccess, StoreInitializationFail;
};

class IStoreModule : public virtual IStoreService {};

} // namespace Halvern::Store
