#pragma once

#include "game/ui/Widgets.h"

namespace game {

class CardboxGeneral;

/// Shows what is in the gift box that the player aims at.
class ProductPreview : public Presenter {
public:
    void Show(Ref<CardboxGeneral> cardbox);
    void Hide() { root->SetActive(false); }

    void OnCreated() override;

private:
    Ref<SceneObject> root;
    Ref<Label> productName, productAmount;
    Ref<Image> productIcon;
};

} // namespace game
