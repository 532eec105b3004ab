/*
 * Registers the tutorial's manager, screens and objectives, each under a string equal to its class
 * name.
 */
#include "game/ui/TutorialTypes.h"

#include "game/ui/tutorial/ActioneDoneObjective.h"
#include "game/ui/tutorial/ButtonObjectives.h"
#include "game/ui/tutorial/ControlsTutorialScreen.h"
#include "game/ui/tutorial/InteractObjective.h"
#include "game/ui/tutorial/StoreObjectives.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialMessageScreen.h"

namespace game {

void RegisterTutorialTypes() {
    using base::RegisterType;

    RegisterType<ControlsTutorialScreen>("ControlsTutorialScreen");
    RegisterType<TutorialManager>("TutorialManager");
    // BaseUIScreen, the second type here, has its own entry in RegisterHudTypes.
    RegisterType<TutorialMessageScreen, BaseUIScreen>("TutorialMessageScreen");

    // The spelling "Actione" is the same in class and string, here and on the next line; changing
    // one alone would make them differ.
    RegisterType<ActioneDoneObjective>("ActioneDoneObjective");
    RegisterType<ActioneDoneWithArrowObjective>("ActioneDoneWithArrowObjective");
    RegisterType<CheckoutObjective>("CheckoutObjective");
    RegisterType<CustomActionShowButtonObjective>("CustomActionShowButtonObjective");
    RegisterType<HasObjectsOfType>("HasObjectsOfType");
    RegisterType<InteractObjective>("InteractObjective");
    RegisterType<InteractableOfType>("InteractableOfType");
    RegisterType<NewFurnitureObjective>("NewFurnitureObjective");
    RegisterType<PressButtonObjective>("PressButtonObjective");
    RegisterType<PressNamedButtonsObjective>("PressNamedButtonsObjective");
    // These last three pass PlayerObjective as a second type, while the objectives above are
    // registered with one type. A new entry has to pick the form that suits its class.
    RegisterType<NewCardboxSpawned, PlayerObjective>("NewCardboxSpawned");
    RegisterType<NewLicenseObjective, PlayerObjective>("NewLicenseObjective");
    RegisterType<NewSectionObjective, PlayerObjective>("NewSectionObjective");
}

} // namespace game
