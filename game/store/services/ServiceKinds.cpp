/*
 * Holds what the concrete store services do when they start and stop, mostly by handing the work
 * to the supermarket building, the environment or a manager. The one-off jobs act entirely in
 * StartService, while the lasting ones switch something on there and off again in StopService.
 * Three of them also advance a quest target once their work is done.
 */
#include "game/store/services/ServiceKinds.h"

#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/upkeep/FireManager.h"
#include "game/store/upkeep/FireSprinklersController.h"
#include "game/store/workers/WorkerManager.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/customisation/SelectMusicScreen.h"

namespace game {
namespace {

Supermarket& Building() {
    return *Environment::Instance()->GetSupermarket();
}

void AdvanceQuest(QuestTarget target) {
    QuestsManager::Instance()->CompleteQuestTarget(target, 1);
}

} // namespace

void EmptyService::StartService() {
    LogInfo("Service {} started", ServiceID());
}

void EmptyService::StopService() {
    LogInfo("Service {} stopped", ServiceID());
}

// Sprinklers last as long as the service, but putting out the fires is a single act at the start,
// which stopping does not reverse.
void FireProtectionService::StartService() {
    Building().FireSprinklers()->Show();
    FireManager::Instance()->ExtinguishAllFire();
    AdvanceQuest(QuestTarget::ServiceFireProtection);
}

void FireProtectionService::StopService() {
    Building().FireSprinklers()->Hide();
}

// The quest target advances even if there was nothing to clean.
void FloorCleaningService::StartService() {
    Environment::Instance()->CleanAllBlots();
    Environment::Instance()->CollectAllTrash();
    AdvanceQuest(QuestTarget::ServiceCleanStore);
}

void GarbageCollectionService::StartService() {
    for (const Ref<CardboxGeneral>& box : Environment::Instance()->GetAllCardboxes()) {
        if (box->CanBeTrashed(false))
            box->TrashIt({});
    }
    // Saved once after the loop rather than for each box removed.
    Environment::Instance()->SaveCardboxes(false);
    AdvanceQuest(QuestTarget::ServiceRemoveBoxes);
}

void MusicService::StartService() {
    Building().SetLoudspeakersVisibility(true);
}

void MusicService::StopService() {
    Building().SetLoudspeakersVisibility(false);
}

void MusicServiceSelectContextAction::HandleAction() {
    Hub().selectMusicScreen->Show();
}

// Only the permission to spawn is switched, here and in StopService.
void WorkerHireLicenseService::StartService() {
    WorkerManager::Instance()->SetAllowWorkersSpawn(true);
}

void WorkerHireLicenseService::StopService() {
    WorkerManager::Instance()->SetAllowWorkersSpawn(false);
}

} // namespace game
