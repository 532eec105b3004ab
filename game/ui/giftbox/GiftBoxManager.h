#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/GiftBoxRecord.h"
#include "game/core/save/SaveRecords.h"

namespace game {

class CardboxGeneral;
class GiftBoxArrow;
class GiftBoxTimer;

/// Now and then leaves a box of goods outside the store, for a short while. The first is free; later ones take a video.
class GiftBoxManager : public Singleton<GiftBoxManager> {
public:
    static void Describe(TypeBuilder<GiftBoxManager>& type);

    /// After the boxes are restored.
    void InitData();
    /// With the new total of checkouts.
    void OnCheckout(int checkouts);

    int TotalGiftBoxesSpawned() const { return record ? record->TotalGiftBoxesSpawned : 0; }
    /// Seconds of game time.
    float TimeLeftToClaim() const { return timeLeftToClaim; }

    /// Makes the gift an ordinary box, at once or after its video, and then calls back. It does not expire meanwhile.
    void Claim(Ref<CardboxGeneral> box, Callback<> claimed);
    void HandleGiftBoxClaimed();

    void SpawnInitialGiftBox() { SpawnGiftBox(initialCardboxData); }
    void SpawnRandomGiftBox();
    void DespawnActiveGiftBox();
    void DebugResetData();
    void DebugLogData() const;

private:
    static constexpr int SaveVersion = 1;
    static constexpr int MinCheckouts = 5;
    static constexpr float InGameSecondsCooldown = 21'600; ///< Of opening hours.
    static constexpr float TimeToClaim = 90;

    void OnUpdate() override;
    bool IsNextGiftDue() const;
    bool IsFirstGift() const { return TotalGiftBoxesSpawned() < 2; }
    void SpawnGiftBox(const CardboxRecord& box);
    void ScheduleNextGift();
    void ShowCompanions(bool shown);
    Routine ShowNotice();

    Ref<GiftBoxTimer> activeGiftTimer;
    Ref<GiftBoxArrow> activeGiftArrow;
    CardboxRecord initialCardboxData; ///< Later gifts take its place too.

    std::shared_ptr<GiftBoxRecord> record;
    Ref<CardboxGeneral> activeGiftBox;
    float timeLeftToClaim = 0;
    bool isClaimVideoShowing = false;
};

} // namespace game
