/*
 * Plays the level-up sequence: the old number shrinks away, the new one springs up, then the
 * rewards and the claim buttons appear. Show puts every part back to its starting state and starts
 * Reveal, so the window can be shown again in the middle of a sequence. Both buttons close it
 * through Hide, which informs RateUsManager.
 */
#include "game/ui/dayend/LevelUpWindowScreen.h"

#include "base/text/Numbers.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/flow/GameManager.h"
#include "game/ui/rateus/RateUsManager.h"

namespace game {

using engine::Ease;

namespace {

// Flat in width and height; the depth scale stays at 1.
constexpr Vec3 Collapsed{0, 0, 1};

engine::Tween Spring(Ref<SceneObject> object, Vec3 scale, Ease ease = Ease::InOutElastic) {
    return engine::TweenScale(object, scale, 0.5f).SetEase(ease);
}

} // namespace

void LevelUpWindowScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(levelText, "level");
    Bind(levelUpIcon, "badge");
    Bind(levelUpRays, "rays");
    Bind(scParent, "money");
    Bind(scText, "moneyAmount");
    Bind(hcParent, "premium");
    Bind(hcText, "premiumAmount");
    Bind(claimButton, "claim");
    Bind(claimAdButton, "claimWithAd");
    OnClick("claim", this, &LevelUpWindowScreen::OnClaim);
    OnClick("claimWithAd", this, &LevelUpWindowScreen::OnClaimWithAd);
}

void LevelUpWindowScreen::Show(int level, int moneyReward, int premiumReward) {
    Show();
    // Stopped before the parts are reset, or an earlier Reveal could go on to change the text and
    // start new tweens. The tweens are killed separately, because they would overwrite the scales
    // set here.
    StopRoutines();
    engine::KillTweens(*levelUpRays);
    levelUpRays->SetOpacity(0);
    engine::KillTweens(levelText->Object());
    levelText->SetText(base::ToText(level));
    levelText->Object().SetLocalScale(Vec3::One);
    scText->SetText(fmt::format("x{}", moneyReward));
    hcText->SetText(fmt::format("x{}", premiumReward));
    for (const Ref<SceneObject>& object : {scParent, hcParent, claimButton, claimAdButton, levelUpIcon}) {
        engine::KillTweens(*object);
        object->SetLocalScale(Collapsed);
    }
    Reveal(level, moneyReward > 0, premiumReward > 0);
}

Routine LevelUpWindowScreen::Reveal(int level, bool withMoney, bool withPremium) {
    // Not awaited, so it runs beside the badge. The number is gone at 1.2 and the badge is done at
    // 1.5, so the text below changes while it is collapsed.
    engine::TweenScale(levelText->Object(), Collapsed, 0.2f).SetEase(Ease::InOutElastic).SetDelay(1);
    co_await Spring(levelUpIcon, Vec3::One, Ease::InElastic).SetDelay(1);

    // The parameter is the level seen before: 4 counts up to 5.
    levelText->SetText(base::ToText(level + 1));
    Spring(levelUpIcon, Collapsed);
    engine::TweenTo(*levelUpRays, &Widget::Opacity, &Widget::SetOpacity, 1.0f, 0.5f).SetEase(Ease::InOutElastic);
    co_await Spring(levelText->Object(), Vec3::One);

    // A reward of zero stays collapsed. Money grows from 0 to 0.5, premium from 0.2 to 0.7 and the
    // claim button from 0.5 to 1; the video button starts after that.
    if (withMoney)
        Spring(scParent, Vec3::One);
    if (withPremium)
        Spring(hcParent, Vec3::One, Ease::InElastic).SetDelay(0.2f);
    co_await Spring(claimButton, Vec3::One).SetDelay(0.5f);
    Spring(claimAdButton, Vec3::One);
}

void LevelUpWindowScreen::OnClaimWithAd() {
    GameManager::Instance()->ShowRewarded(RewardedType::LEVEL_UP_EXTRA_REWARDS, 0, {}, {});
    // Closes at once, without waiting for the outcome of the video.
    Hide();
}

void LevelUpWindowScreen::Hide() {
    BaseUIScreen::Hide();
    RateUsManager::Instance()->OnLevelUpResolved();
}

} // namespace game
