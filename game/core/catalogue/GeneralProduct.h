#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"
#include "game/core/catalogue/IBuyable.h"

namespace game {

/// A catalogue entry that is delivered by the box. Its name is a string key.
class GeneralProduct : public IBuyable {
public:
    static void Describe(TypeBuilder<GeneralProduct>& type);

    /// Products, furniture and licences are numbered separately.
    int ProductId() const { return productId; }
    /// What the store pays for one unit.
    float GetPrice() const override { return unitPrice; }
    int AmountInBox() const { return boxNumber; }
    float GetBoxPrice() const { return unitPrice * static_cast<float>(boxNumber); }
    virtual bool IsUnlocked() const { return true; }

    const Template& CardboxTemplate() const { return cardboxTemplate; }
    Template ProductTemplate() const { return Template("_Prefabs/" + productTemplateName); }
    /// The path of its picture.
    std::string ProductSprite() const { return "_Sprites/" + spritePathName; }

private:
    int productId = 0;
    Template cardboxTemplate;
    std::string productTemplateName;
    std::string spritePathName;
    float unitPrice = 0.99f;
    int boxNumber = 12;
};

} // namespace game
