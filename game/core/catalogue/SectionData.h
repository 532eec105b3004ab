#pragma once

#include "game/core/Vocabulary.h"
#include "game/core/catalogue/IBuyable.h"

namespace game {

/// More floor for the store. Sections are bought in the order of their ids, from 0.
class SectionData : public IBuyable {
public:
    static void Describe(TypeBuilder<SectionData>& type);

    int SectionId() const { return sectionId; }
    float GetPrice() const override { return price; }
    /// In the player's language.
    std::string GetName() const override;
    int RequiredStoreLevel() const { return requiredStoreLevel; }

    bool IsUnlocked() const;
    bool HasEnoughLevel() const;
    /// The sections before it have been bought.
    bool HasEnoughSection() const;
    bool IsAvailable() const { return HasEnoughLevel() && HasEnoughSection(); }

private:
    int sectionId = 0;
    float price = 750;
    int requiredStoreLevel = 5;
};

} // namespace game
