/*
 * Runs the life of one gift box at a time: spawn, countdown, then claim or expiry. The first spawn
 * is triggered by a total of checkouts, later ones by a day and time that each spawn works out for
 * the next. The record holds what is saved, while activeGiftBox and timeLeftToClaim drive the
 * running gift. Until InitData has set the record, OnUpdate and OnCheckout do nothing.
 */
#include "game/ui/giftbox/GiftBoxManager.h"

#include "base/types/TypeBuilder.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/clock/GameDataSO.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/world/Environment.h"
#include "game/ui/ads/AdvertisingManager.h"
#include "game/ui/giftbox/GiftBoxArrow.h"
#include "game/ui/giftbox/GiftBoxTimer.h"

namespace game {

void GiftBoxManager::Describe(TypeBuilder<GiftBoxManager>& type) {
    type.Field("activeGiftTimer", &GiftBoxManager::activeGiftTimer)
        .Field("activeGiftArrow", &GiftBoxManager::activeGiftArrow)
        .Field("initialCardboxData", &GiftBoxManager::initialCardboxData);
}

void GiftBoxManager::InitData() {
    const Ref<DataSaver> save = DataSaver::Instance();
    record = save->LoadGiftBoxData();
    if (record && record->SaveVersion > 0) {
        activeGiftBox = Environment::Instance()->GetGiftBoxCardbox();
        timeLeftToClaim = record->TimeLeftToClaim;
    } else {
        // The target counts from the checkouts already made: with 12 on record, the first gift
        // comes at 17.
        record = std::make_shared<GiftBoxRecord>(GiftBoxRecord{SaveVersion, save->GetCheckouts() + MinCheckouts});
        save->SaveGiftBoxData(record, false);
    }
    ShowCompanions(bool(activeGiftBox));
}

void GiftBoxManager::OnCheckout(int checkouts) {
    // The test is for equality, so a total that is already past the target does not trigger the
    // gift.
    if (record && checkouts == record->TotalCheckoutsToTrigger)
        SpawnInitialGiftBox();
}

void GiftBoxManager::OnUpdate() {
    if (!record)
        return;
    if (!activeGiftBox) {
        if (IsNextGiftDue())
            SpawnRandomGiftBox();
    } else if (!isClaimVideoShowing) {
        // The countdown stands still while a claim video runs, so the box cannot expire under it.
        timeLeftToClaim -= Clock::DeltaTime();
        if (timeLeftToClaim <= 0)
            DespawnActiveGiftBox();
    }
}

bool GiftBoxManager::IsNextGiftDue() const {
    const Ref<GameTimeManager> clock = GameTimeManager::Instance();
    // Before the first gift no next time has been worked out, so the count of spawned boxes must
    // be above zero.
    return record->TotalGiftBoxesSpawned > 0 && clock->CurrentDayNumber() >= record->NextSpawnDay &&
           clock->CurrentTime() >= record->NextSpawnTimeOfDay;
}

void GiftBoxManager::SpawnRandomGiftBox() {
    const auto products = ProductManager::Instance()->GetAllUnlockedProducts();
    const auto& product = Random::Pick(products);
    SpawnGiftBox({ProductType::StoreProduct, product->ProductId(), product->AmountInBox(), initialCardboxData.Position,
                  initialCardboxData.Rotation, true});
}

void GiftBoxManager::SpawnGiftBox(const CardboxRecord& box) {
    activeGiftBox = Environment::Instance()->SpawnCardbox(box);
    timeLeftToClaim = record->TimeLeftToClaim = TimeToClaim;
    // The count goes up before ShowCompanions, which reads it through IsFirstGift: 1 is still the
    // free gift with its arrow, 2 the first that takes a video. The next time is set before the
    // save, so that the record is stored complete.
    ++record->TotalGiftBoxesSpawned;
    ScheduleNextGift();
    DataSaver::Instance()->SaveGiftBoxData(record, false);
    ShowCompanions(bool(activeGiftBox));
    ShowNotice();
}

void GiftBoxManager::ScheduleNextGift() {
    const auto [start, end] = GameManager::Instance()->GetGameData().GetDayTimesData();
    int day = record->SpawnDay = GameTimeManager::Instance()->CurrentDayNumber();
    float time = record->SpawnTimeOfDay = GameTimeManager::Instance()->CurrentTime();
    float remaining = InGameSecondsCooldown;
    // Spends the cooldown in opening hours and carries the rest into the next day. With hours from
    // 28800 to 79200 and a spawn at 72000, 7200 seconds pass today and 14400 remain, so the next
    // gift is due the following day at 43200. Without the test of end against start, an empty day
    // would use up nothing and the loop would not end.
    for (; time + remaining > end && end > start; ++day) {
        // A spawn after closing time uses up none of the cooldown, hence the floor at zero.
        remaining -= std::max(end - time, 0.0f);
        time = start;
    }
    record->NextSpawnDay = day;
    record->NextSpawnTimeOfDay = time + remaining;
}

Routine GiftBoxManager::ShowNotice() {
    Hub().giftBoxReady->Show();
    co_await Seconds(3);
    Hub().giftBoxReady->Hide();
}

void GiftBoxManager::ShowCompanions(bool shown) {
    activeGiftTimer->Object().SetActive(shown);
    activeGiftTimer->Initialize(!IsFirstGift());
    activeGiftArrow->SetTarget(activeGiftTimer->Object());
    activeGiftArrow->Object().SetActive(shown && IsFirstGift());
}

void GiftBoxManager::Claim(Ref<CardboxGeneral> box, Callback<> claimed) {
    const auto grant = [this, box, claimed] {
        // Cleared before the early return, so the countdown does not stay stopped if the box has
        // gone.
        isClaimVideoShowing = false;
        if (!box || box->IsBeingDestroyed())
            return;
        // The claimed box is the player's from now on, also after a crash.
        const DataSaver::Transaction transaction;
        box->SetIsGiftBox(false);
        HandleGiftBoxClaimed();
        claimed();
        // Saved after the gift flag is cleared and the callback has run, so the stored boxes
        // include both changes.
        Environment::Instance()->SaveCardboxes(true);
    };
    if (IsFirstGift())
        return grant();

    isClaimVideoShowing = true;
    // Serves as the second callback and is also called directly when no video starts; otherwise
    // the countdown would stay frozen.
    const auto resume = [this] { isClaimVideoShowing = false; };
    if (!AdvertisingManager::Instance()->ShowRewardedVideo(RewardedType::GIFT_BOX_CLAIM, 1, {this, grant},
                                                           {this, resume}))
        resume();
}

void GiftBoxManager::HandleGiftBoxClaimed() {
    // Forgets the box without destroying it, because a claimed box lives on.
    activeGiftBox = nullptr;
    ShowCompanions(false);
}

void GiftBoxManager::DespawnActiveGiftBox() {
    if (!activeGiftBox)
        return;
    // Destroyed first, since HandleGiftBoxClaimed drops the reference.
    activeGiftBox->Object().Destroy();
    HandleGiftBoxClaimed();
}

void GiftBoxManager::DebugResetData() {
    record = std::make_shared<GiftBoxRecord>();
    DataSaver::Instance()->SaveGiftBoxData(record, true);
    ShowCompanions(false);
}

void GiftBoxManager::DebugLogData() const {
    LogInfo("[GiftBoxManager] DebugLogData:\n" + (record ? record->ToString() : ""));
}

} // namespace game
