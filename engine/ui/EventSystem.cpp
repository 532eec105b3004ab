#include "engine/ui/EventSystem.h"

#include "base/ProcessState.h"

namespace engine {
namespace {

base::ProcessState<std::vector<Ref<EventSystem>>> systems;

} // namespace

bool EventSystem::IsDispatching() {
    std::erase_if(*systems, [](const Ref<EventSystem>& system) { return !system || system->IsBeingDestroyed(); });
    return systems->empty() || std::ranges::any_of(*systems, &Component::IsActive);
}

void EventSystem::OnCreated() {
    systems->push_back(this);
}

} // namespace engine
