/*
 * Declares an entry that is created empty, receives its item through Setup and follows the item's
 * uses while enabled.
 */
#pragma once

#include "game/ui/Widgets.h"

namespace game {

struct StoreItemData;

/// Sells uses of one tool.
class StoreItemEntryView : public Presenter {
public:
    void Setup(std::shared_ptr<StoreItemData> value);
    void Buy();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdateTexts();
    void OnItemConsumed(const StoreItemData& consumed);

    Ref<Label> itemNameText, ownedAmountText, priceText;
    Ref<SceneObject> owned;
    Ref<Image> icon;
    // Null until Setup; Buy and UpdateTexts check for that.
    std::shared_ptr<StoreItemData> item;
};

} // namespace game
