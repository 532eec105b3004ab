/*
 * A tap hands this object to the scene's trash spawner, which does the collecting.
 */
#include "game/store/interaction/Trash.h"

#include "game/store/upkeep/TrashSpawner.h"
#include "game/store/world/Environment.h"

namespace game {

void Trash::OnInteractionAction(InteractionSystem&) {
    Environment::Instance()->GetTrashSpawner()->Collect(this);
}

} // namespace game
