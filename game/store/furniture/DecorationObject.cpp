/*
 * Lets the player pick a decoration up again with a long press, and on placing puts it under the
 * decoration container and saves it by its child index there. The income boost can also be read
 * straight from a template, by way of a short-lived sample.
 */
#include "game/store/furniture/DecorationObject.h"

#include "game/core/catalogue/FurnitureData.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/world/Environment.h"
#include "game/ui/computer/ShopScreen.h"

namespace game {

void DecorationObject::Describe(TypeBuilder<DecorationObject>& type) {
    type.Base<Furniture>().Field("decorationIncomeBoost", &DecorationObject::decorationIncomeBoost);
}

void DecorationObject::HandleLongClick() {
    // Passes true for anywhere in every case, whereas for a new piece the catalogue entry decides.
    if (SupportsLongClick())
        StartMoving(false, true);
}

void DecorationObject::SetOnPlace() {
    Furniture::SetOnPlace();

    // The child index read below is the save key, so the piece must be under its container first.
    const Ref<SceneObject> container = Environment::Instance()->GetDecorationContainer();
    if (Object().Parent() != container)
        Object().SetParent(container);
    SetFurnitureId(GetFurnitureData()->ProductId());
    DataSaver::Instance()->SetDecorationData(Object().SiblingIndex(), FurnitureId(), Object().Position(),
                                             Object().Rotation());

    Hub().shopScreen->RefreshDecorationsProducts(FurnitureManager::Instance()->GetCatalogue(true));
}

float DecorationObject::IncomeBoostOf(const Template& recipe) {
    // Under an inactive parent the sample runs no hook and never enters the world.
    const Ref<SceneObject> holder = SceneObject::Create("Sample");
    holder->SetActive(false);
    holder->Destroy();
    return recipe.Instantiate<DecorationObject>(holder)->GetDecorationIncomeBoost();
}

} // namespace game
