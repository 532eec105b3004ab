#pragma once

#include "engine/scene/Template.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

struct SongData;

/// One song, to be bought or played.
class SelectMusicSongEntry : public Presenter {
public:
    void Setup(std::shared_ptr<SongData> song);
    void UpdateButton();
    void OnPurchase();
    void OnPlay();

private:
    bool IsUnlocked() const;

    std::shared_ptr<SongData> songData;
};

/// Sells songs and chooses the one that the store plays.
class SelectMusicScreen : public BaseUIScreen {
public:
    void Show() override;

    void OnStarted() override;

private:
    void CreateEntries();

    Template entryTemplate{"templates/ui/SongEntry"};
    std::vector<Ref<SelectMusicSongEntry>> entries;
};

} // namespace game
