#include "game/store/behaviours/Info3dObject.h"
#include "game/store/behaviours/Motions.h"
#include "game/store/fixtures/NpcRandomizer.h"
#include "game/store/fixtures/OpenShop.h"
#include "game/store/fixtures/PromoStand.h"
#include "game/store/fixtures/ShowItemsStore.h"
#include "game/store/interaction/Computer.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/interaction/Trash.h"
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

void RegisterInteractionTypes() {
    base::RegisterType<ActionData>("ActionData");
    base::RegisterType<CTAMessage>("CTAMessage");
    base::RegisterType<Computer, Interactable>("Computer");
    base::RegisterType<ControllerRotationAreaUI>("ControllerRotationAreaUI");
    base::RegisterType<FireExtinguisher>("FireExtinguisher");
    base::RegisterType<FixedReferencedPosition>("FixedReferencedPosition");
    base::RegisterType<FollowingObject>("FollowingObject");
    base::RegisterType<GhostToolMaterialsSetter>("GhostToolMaterialsSetter");
    base::RegisterType<Info3dObject>("Info3dObject");
    base::RegisterType<InteractionSystem>("InteractionSystem");
    base::RegisterType<JoystickControllerUI>("JoystickControllerUI");
    base::RegisterType<LookAtPlayerPosition>("LookAtPlayerPosition");
    base::RegisterType<Mop>("Mop");
    base::RegisterType<MovingObject>("MovingObject");
    base::RegisterType<NpcHatColorRandomizer>("NpcHatColorRandomizer");
    base::RegisterType<NpcRandomizer>("NpcRandomizer");
    base::RegisterType<OpenShop>("OpenShop");
    base::RegisterType<PlateModel>("PlateModel");
    base::RegisterType<PlayerControllersUI>("PlayerControllersUI");
    base::RegisterType<PlayerInputSystem>("PlayerInputSystem");
    base::RegisterType<PlayerObject>("PlayerObject");
    base::RegisterType<PromoStand>("PromoStand");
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
