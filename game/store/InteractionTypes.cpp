/*
 * Registers the types for player control, tools, sound, shop fixtures and moving objects, each
 * under a fixed text name. Nothing here runs by itself at load, so RegisterInteractionTypes has to
 * be called before the names can be relied on. The compiler does not tie a class to its string: a
 * renamed class keeps its old registered name until the string is edited as well.
 */
#include "game/store/behaviours/Info3dObject.h"
#include "game/store/behaviours/Motions.h"
#include "game/store/demo/PvlCharactersDemo.h"
#include "game/store/fixtures/NpcRandomizer.h"
#include "game/store/fixtures/OpenShop.h"
#include "game/store/fixtures/PromoStand.h"
#include "game/store/fixtures/Scenery.h"
#include "game/store/fixtures/ShowItemsStore.h"
#include "game/store/interaction/Computer.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/interaction/Trash.h"
#include "game/store/player/OnScreenDragArea.h"
#include "game/store/player/PlayerInputSystem.h"
#include "game/store/player/PlayerObject.h"
#include "game/store/player/TouchControls.h"
#include "game/store/sound/SoundBank.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/tools/FireExtinguisher.h"
#include "game/store/tools/GhostToolMaterialsSetter.h"
#include "game/store/tools/Mop.h"
#include "game/store/tools/StoreItemController.h"

namespace game {

// The enum comes first, then the classes sorted by name with capitals before small letters, which
// is why CTAMessage precedes Computer. Keeping the order makes a missing or repeated entry easy to
// spot.
void RegisterInteractionTypes() {
    using enum OnScreenAllowedArea;
    // The using declaration lets the values stand unqualified. The pairs are written by hand, so a
    // value added to OnScreenAllowedArea gets a name only if it is added here too.
    base::RegisterEnum<OnScreenAllowedArea>(
        "OnScreenAllowedArea", {{"WholeScreen", WholeScreen}, {"LeftSide", LeftSide}, {"RightSide", RightSide}});
    base::RegisterType<ActionData>("ActionData");
    base::RegisterType<CTAMessage>("CTAMessage");
    // Computer, like Trash at the end, gives Interactable as a second type argument; the other
    // classes here are registered with one.
    base::RegisterType<Computer, Interactable>("Computer");
    base::RegisterType<ControllerRotationAreaUI>("ControllerRotationAreaUI");
    base::RegisterType<Destruction>("Destruction");
    base::RegisterType<FireExtinguisher>("FireExtinguisher");
    base::RegisterType<FixedReferencedPosition>("FixedReferencedPosition");
    base::RegisterType<FollowingObject>("FollowingObject");
    base::RegisterType<GhostToolMaterialsSetter>("GhostToolMaterialsSetter");
    base::RegisterType<Info3dObject>("Info3dObject");
    base::RegisterType<InteractionSystem>("InteractionSystem");
    base::RegisterType<JoystickControllerUI>("JoystickControllerUI");
    base::RegisterType<LightbarDemo>("LightbarDemo");
    base::RegisterType<LookAtPlayerPosition>("LookAtPlayerPosition");
    base::RegisterType<Mop>("Mop");
    // Move and MovingObject are separate classes, as are Rotate and RotatingObject below. Their
    // strings are close enough to swap by mistake, and the compiler would accept that.
    base::RegisterType<Move>("Move");
    base::RegisterType<MovingObject>("MovingObject");
    base::RegisterType<NpcHatColorRandomizer>("NpcHatColorRandomizer");
    base::RegisterType<NpcRandomizer>("NpcRandomizer");
    base::RegisterType<ObjectSwitch>("ObjectSwitch");
    base::RegisterType<OnScreenDragArea>("OnScreenDragArea");
    base::RegisterType<OpenShop>("OpenShop");
    base::RegisterType<PlateModel>("PlateModel");
    base::RegisterType<PlayerControllersUI>("PlayerControllersUI");
    base::RegisterType<PlayerInputSystem>("PlayerInputSystem");
    base::RegisterType<PlayerObject>("PlayerObject");
    base::RegisterType<PromoStand>("PromoStand");
    base::RegisterType<PvlCharactersDemo>("PvlCharactersDemo");
    base::RegisterType<PvlCharactersTurntable>("PvlCharactersTurntable");
    base::RegisterType<PvlTestAccessoriesPack>("PvlTestAccessoriesPack");
    base::RegisterType<PvlTestCharacter>("PvlTestCharacter");
    base::RegisterType<Rotate>("Rotate");
    base::RegisterType<RotatingObject>("RotatingObject");
    base::RegisterType<ScaledObject>("ScaledObject");
    base::RegisterType<ShowItemsStore>("ShowItemsStore");
    base::RegisterType<SoundBank>("SoundBank");
    base::RegisterType<SoundEngine>("SoundEngine");
    base::RegisterType<StoreItemController>("StoreItemController");
    base::RegisterType<TouchButtonUI>("TouchButtonUI");
    base::RegisterType<Trash, Interactable>("Trash");
}

} // namespace game
