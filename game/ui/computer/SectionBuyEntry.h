/*
 * Declares a list entry that is tied to one section by Init and whose changing state can be
 * refreshed without rewriting its texts.
 */
#pragma once

#include "game/ui/Widgets.h"
#include "game/ui/computer/IUpdatable.h"

namespace game {

class SectionData;

/// One expansion of the store.
class SectionBuyEntry : public Presenter, public IUpdatable {
public:
    void Init(std::shared_ptr<IBuyable> buyable) override;
    void UpdateState() override;
    const std::shared_ptr<SectionData>& CurrentSection() const { return currentSection; }
    bool IsNew() const;
    void BuySection();

    void OnCreated() override;

private:
    // Writes what depends on the section and the language; needs the section that Init sets.
    void UpdateData();

    Ref<Label> sectionName, requiredLevel, requiredSection, price;
    Ref<SceneObject> buyButton, owned, notOwned, notification;
    std::shared_ptr<SectionData> currentSection;
};

} // namespace game
