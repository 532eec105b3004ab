/*
 * Reads and changes the player's single values and records in the shared database: money,
 * counters, licences, purchase grants, dates and settings-like state. Getters mostly go through
 * Stored, which hands out the shared value itself, while Find is used where a missing value has a
 * meaning of its own. A setter changes the data in memory first, and then calls SaveData, calls
 * SaveNowOrLater, or leaves the change for the next write. Whether ads and bills apply is asked of
 * the purchases manager instead of the database.
 */
#include "base/text/Text.h"
#include "engine/localisation/Localisation.h"
#include "game/core/LocalizationManager.h"
#include "game/core/save/DataSaver.h"
#include "game/core/save/GiftBoxRecord.h"
#include "game/core/save/RateUsRecord.h"
#include "game/ui/ads/InGameAdsManager.h"
#include "game/ui/purchases/IAPsManager.h"

namespace game {
namespace {

using Prices = base::OrderedMap<std::string, std::string>;

// A stored date is its UTC ticks under a top bit that marks it as local.
constexpr std::uint64_t LocalDateBit = 1ull << 63;
// Keeps the low 62 bits, so it clears the local mark and also the bit below it.
constexpr std::uint64_t DateTicksMask = (1ull << 62) - 1;
constexpr DataSaver::Key PurchaseGrantsKey{"PlayerData", "Player", "PurchaseGrants"};
constexpr DataSaver::Key WorkerShiftKey{"PlayerData", "Player", "WorkerShift"};

// Without a purchases manager the answer is false, so HasAds and HasBills then answer as if both
// removals had been bought.
bool LacksReceipt(const std::string& productId) {
    const Ref<IAPsManager> purchases = IAPsManager::Instance();
    return purchases && !purchases->HasReceipt(productId);
}

} // namespace

int DataSaver::IncreaseNow(const Key& key, int amount) {
    // Stored gives a pointer to the value in the database, so adding through it changes the save's
    // data without a Replace.
    const int total = *Stored<int>(key) += amount;
    SaveData(false);
    return total;
}

float DataSaver::GetDollars() {
    return *Stored<float>(Player("Dollars"));
}

void DataSaver::IncreaseDollars(float amount) {
    // The balance stops at zero: with 5 dollars, a change of -8 leaves 0, not -3. The caller is
    // not told of the shortfall, so a price has to be checked with HasEnoughMoney beforehand.
    Replace(Player("Dollars"), std::max(GetDollars() + amount, 0.0f));
    SaveData(false);
}

int DataSaver::GetPremium() {
    return *Stored<int>(Player("Premium"));
}

void DataSaver::IncreasePremium(int amount) {
    IncreaseNow(Player("Premium"), amount);
}

void DataSaver::DecreasePremium(int amount) {
    // Takes no more than there is: with 3 left, a decrease of 5 becomes an increase of -3 and ends
    // at 0. IncreasePremium has no such limit of its own.
    IncreasePremium(-std::min(amount, GetPremium()));
}

int DataSaver::GetCheckouts() {
    return *Stored<int>(Player("Checkouts"));
}

int DataSaver::IncreaseCheckouts(int count) {
    return IncreaseNow(Player("Checkouts"), count);
}

int DataSaver::GetHireCount() {
    return *Stored<int>(Player("HireCount"));
}

void DataSaver::IncreaseHireCount() {
    IncreaseNow(Player("HireCount"), 1);
}

std::shared_ptr<WorkerShiftRecord> DataSaver::FindWorkerShift() const {
    // Find keeps "nobody hired" apart from a shift with default values, which Stored could hand
    // out instead.
    return data.Find<WorkerShiftRecord>(WorkerShiftKey);
}

void DataSaver::SetWorkerShift(std::shared_ptr<WorkerShiftRecord> shift) {
    // The entry is absent before a first hire and after ClearWorkerShift, when Replace would store
    // nothing, so it has to be added.
    AddOrReplace(WorkerShiftKey, std::move(shift));
}

void DataSaver::ClearWorkerShift(bool force) {
    // With no shift to remove, no write is asked for either.
    if (!FindWorkerShift())
        return;
    data.Remove(WorkerShiftKey);
    SaveNowOrLater(force);
}

int DataSaver::GetTutorialStep() {
    return *Stored<int>(Player("TutorialStep"));
}

void DataSaver::IncreaseTutorialStep() {
    IncreaseNow(Player("TutorialStep"), 1);
}

void DataSaver::SetTutorialStep(int step) {
    Replace(Player("TutorialStep"), step);
    SaveData(false);
}

int DataSaver::GetStoreEnlargements() {
    // The key's spelling is part of the save format. Changing it would lose the count in existing
    // saves.
    return *Stored<int>(Player("StoreEnlargments"));
}

void DataSaver::IncreaseStoreEnlargements() {
    IncreaseNow(Player("StoreEnlargments"), 1);
}

int DataSaver::GetGameRuns() {
    return *Stored<int>(Player("GameRuns"));
}

void DataSaver::IncreaseGameRuns() {
    IncreaseNow(Player("GameRuns"), 1);
}

int DataSaver::GetInterstitialShown() {
    return *Stored<int>(Player("InterstitialsShown"));
}

void DataSaver::IncreaseInterstitialsShown() {
    IncreaseNow(Player("InterstitialsShown"), 1);
}

void DataSaver::SetInterstitialsShown(int count) {
    Replace(Player("InterstitialsShown"), count);
    SaveData(false);
}

float DataSaver::GetProductPrice(int id) {
    const auto prices = Stored<Prices>(Player("ProductPrices"));
    // Products are keyed by their id as text, so id 12 is looked up as "12". A price that cannot
    // be parsed reads as 0, the same as one never set.
    const std::string* text = prices->Find(ToText(id));
    // Some devices have written prices with a decimal comma.
    return text ? base::ParseFloat(base::ReplaceAll(*text, ",", ".")).value_or(0) : 0;
}

void DataSaver::SetProductPrice(int id, float price) {
    (*Stored<Prices>(Player("ProductPrices")))[ToText(id)] = ToText(price);
    SaveData(false);
}

std::vector<int> DataSaver::GetUnlockedLicenses() {
    // Returns a copy, so changing the result does not unlock anything.
    return *Stored<std::vector<int>>(Player("Licenses"));
}

bool DataSaver::IsLicenseUnlocked(int id) {
    return std::ranges::count(GetUnlockedLicenses(), id) > 0;
}

void DataSaver::SetLicenseUnlocked(int id) {
    // Keeps each id from being added twice. The push goes through Stored because
    // GetUnlockedLicenses would only give a copy to add to. The write is asked for even when the
    // licence was already there.
    if (!IsLicenseUnlocked(id))
        Stored<std::vector<int>>(Player("Licenses"))->push_back(id);
    SaveData(false);
}

int DataSaver::GetLegacyStoreLevel() {
    return *Stored<int>(Player("StoreLevel"));
}

int DataSaver::GetOrdersDone() {
    // This counter lives in the Orders table, not under the player's entry like its neighbours.
    return *Stored<int>({"Orders", "Orders", "DoneOrders"});
}

void DataSaver::IncreaseOrders(int count) {
    IncreaseNow({"Orders", "Orders", "DoneOrders"}, count);
}

int DataSaver::GetConversionValue() {
    return *Stored<int>(Player("ConversionV"));
}

void DataSaver::SetConversionValue(int value, bool save) {
    Replace(Player("ConversionV"), value);
    if (save)
        SaveData(false);
}

void DataSaver::SetNoAds() {
    Replace(Player("AdsRemoved"), true);
    SaveData(false);
    InGameAdsManager::Instance()->TurnOff();
}

void DataSaver::SetNoBills() {
    Replace(Player("BillsRemoved"), true);
    SaveData(false);
}

bool DataSaver::HasAds() const {
    return LacksReceipt("com.pvl.supermarket.removeads");
}

bool DataSaver::HasBills() const {
    return LacksReceipt("bills_removal_offer_1_1");
}

bool DataSaver::IsPurchaseGranted(const std::string& token) {
    const auto grants = data.Find<Prices>(PurchaseGrantsKey);
    return grants && grants->Contains(token);
}

void DataSaver::MarkPurchaseGranted(const std::string& token, const std::string& productId) {
    auto grants = data.Find<Prices>(PurchaseGrantsKey);
    if (!grants) {
        grants = std::make_shared<Prices>();
        // The map goes into the database while still empty. The token added below reaches the save
        // because both sides share the same map.
        AddOrReplace(PurchaseGrantsKey, grants);
    }
    (*grants)[token] = productId;
    // Tells HasUnsavedGrants that this grant is in memory only, which holds back finalising the
    // purchase with the store.
    grantsUnsaved = true;
}

// Reduces the grants to those also reported. With A, B and C marked and B, C and D reported, B and
// C stay; D is not added, since being reported does not mean being granted. An empty list drops
// every token, so it must mean that the store reported nothing, not that it could not be asked.
void DataSaver::KeepPurchaseGrants(const std::vector<std::string>& reportedTokens) {
    const auto grants = data.Find<Prices>(PurchaseGrantsKey);
    if (!grants)
        return;
    Prices kept;
    for (const auto& [token, productId] : *grants) {
        if (std::ranges::count(reportedTokens, token) > 0)
            kept[token] = productId;
    }
    // What is kept is a subset of the grants, so equal sizes mean that nothing was dropped and no
    // write is needed.
    if (kept.size() != grants->size()) {
        *grants = std::move(kept);
        SaveNowOrLater(false);
    }
}

float DataSaver::GetDayTime() {
    return *Stored<float>(Player("DayTime"));
}

void DataSaver::SetDayTime(float seconds) {
    Replace(Player("DayTime"), seconds);
}

int DataSaver::GetDayNumber() {
    return *Stored<int>(Player("DayNumber"));
}

void DataSaver::SetDayNumber(int day) {
    Replace(Player("DayNumber"), day);
}

bool DataSaver::GetShopOpen() {
    return *Stored<bool>(Player("ShopOpened"));
}

void DataSaver::SetShopOpen(bool open) {
    Replace(Player("ShopOpened"), open);
}

std::string DataSaver::GetShopName() {
    // Find does not create an entry, so the default name below is never stored as if the player
    // had chosen it, and it follows a later change of language.
    const auto name = data.Find<std::string>(Player("shopName"));
    if (name)
        return *name;
    // Until the player names the shop, it goes by a name in the player's language.
    constexpr std::string_view DefaultName = "SHOP_NAME_DEFAULT";
    return engine::Localisation::Has(LocalizationManager::LocalizationTable, DefaultName)
               ? LocalizationManager::GetLocalizedString(DefaultName, false)
               : "Super Store";
}

void DataSaver::SetShopName(std::string name) {
    // GetShopName leaves a missing name missing, so the first name has to be added, not just
    // replaced.
    AddOrReplace(Player("shopName"), std::make_shared<std::string>(std::move(name)));
}

DateTime DataSaver::GetDateTime(const Key& key, DateTime fallback) {
    const auto code = base::ParseInt64(*Stored<std::string>(key));
    // The mark makes the stored number negative: 100 ticks are written as -9223372036854775708,
    // and masking gives 100 again. For text that does not parse, the 0 is only a filler, as the
    // fallback is returned.
    const DateTime utc{code ? static_cast<std::int64_t>(*code & DateTicksMask) : 0};
    // One past the year 9999 was never written by the game, and reads as unreadable.
    return code && utc < DateTime::From(10'000, 1, 1) ? utc.ToLocal() : fallback;
}

void DataSaver::SaveDateTime(const Key& key, DateTime time) {
    // Converting to UTC first keeps the moment the same if the device's time zone changes between
    // writing and reading.
    Replace(key, ToText(static_cast<std::int64_t>(time.ToUtc().ticks | LocalDateBit)));
}

DateTime DataSaver::GetLastCloseTime() {
    // The later time wins: with a close stored at 10:00 and a loaded save stamped 10:40, the
    // answer is 10:40.
    return std::max(GetDateTime(Player("LastCloseTime"), DateTime::Now()), loadedSaveTime);
}

void DataSaver::SaveExitTime() {
    // Without this, the old stamp could outrank the new close. If the clock was set back from
    // 10:40 to 10:05 during the run, the close at 10:05 would still read as 10:40.
    loadedSaveTime = {};
    SaveDateTime(Player("LastCloseTime"), DateTime::Now());
}

DateTime DataSaver::GetNoAdsUpsellTime() {
    return GetDateTime(Player("NoAdsUpsellTime"), DateTime::Now());
}

void DataSaver::SaveNoAdsUpsellTime() {
    SaveDateTime(Player("NoAdsUpsellTime"), DateTime::Now());
}

int DataSaver::GetReviewAsks() {
    return *Stored<int>(Player("ReviewAsks"));
}

void DataSaver::IncreaseReviewAsks() {
    // Counts in place without asking for a write, unlike the counters that use IncreaseNow.
    ++*Stored<int>(Player("ReviewAsks"));
}

IncomeBonusRecord DataSaver::GetIncomeBonusData() {
    const auto bonus = data.Find<IncomeBonusRecord>(Player("INCOME_BONUS"));
    // The caller gets a copy, so a bonus is changed only through SetIncomeBonus, which replaces
    // end and percentage together.
    return bonus ? *bonus : IncomeBonusRecord();
}

void DataSaver::SetIncomeBonus(DateTime end, float percentage) {
    AddOrReplace(Player("INCOME_BONUS"), std::make_shared<IncomeBonusRecord>(IncomeBonusRecord{end, percentage}));
}

// Gives the live record when the save has one. Edits to it go out with whichever write comes next,
// even before SaveStoreLevelData is called; the bills, rating and gift box records below work the
// same way.
std::shared_ptr<StoreLevelRecord> DataSaver::LoadStoreLevelData() {
    return Stored<StoreLevelRecord>(Player("StoreLevelData"));
}

void DataSaver::SaveStoreLevelData(std::shared_ptr<StoreLevelRecord> record, bool force) {
    // Storing again what the load returned changes nothing, but this also takes a record that the
    // caller made itself, which then becomes the shared one.
    AddOrReplace(Player("StoreLevelData"), std::move(record));
    SaveNowOrLater(force);
}

std::shared_ptr<BillsRecord> DataSaver::LoadBillsData() {
    return Stored<BillsRecord>(Player("BillsData"));
}

void DataSaver::SaveBillsData(std::shared_ptr<BillsRecord> record, bool force) {
    AddOrReplace(Player("BillsData"), std::move(record));
    SaveNowOrLater(force);
}

std::shared_ptr<RateUsRecord> DataSaver::LoadRateUsData() {
    return Stored<RateUsRecord>(Player("RateUsData"));
}

void DataSaver::SaveRateUsData(std::shared_ptr<RateUsRecord> record, bool force) {
    AddOrReplace(Player("RateUsData"), std::move(record));
    SaveNowOrLater(force);
}

// Stored may have to construct the record, which DataSaver.h only forward declares, so this needs
// the full type from GiftBoxRecord.h. The same holds for RateUsRecord above.
std::shared_ptr<GiftBoxRecord> DataSaver::LoadGiftBoxData() {
    return Stored<GiftBoxRecord>(Player("GiftBoxData"));
}

void DataSaver::SaveGiftBoxData(std::shared_ptr<GiftBoxRecord> record, bool force) {
    AddOrReplace(Player("GiftBoxData"), std::move(record));
    SaveNowOrLater(force);
}

} // namespace game
