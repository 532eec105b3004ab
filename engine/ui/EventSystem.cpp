/*
 * Answers whether widgets get input, from two lists shared by the whole process. Objects do not
 * sign off when destroyed; dead references are dropped or skipped when a list is next used.
 */
#include "engine/ui/EventSystem.h"

#include "base/ProcessState.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

base::ProcessState<std::vector<Ref<EventSystem>>> systems;
base::ProcessState<std::vector<Ref<Widget>>> exempt;

} // namespace

bool EventSystem::IsDispatching() {
    // A system on its way out no longer counts, so input returns once the last one goes.
    std::erase_if(*systems, [](const Ref<EventSystem>& system) { return !system || system->IsBeingDestroyed(); });
    return systems->empty() || std::ranges::any_of(*systems, &Component::IsActive);
}

void EventSystem::OnCreated() {
    systems->push_back(this);
}

} // namespace engine

namespace engine {

void EventSystem::ExemptFromSwitch(Ref<Widget> root) {
    std::erase_if(*exempt, [](const Ref<Widget>& each) { return !each; });
    exempt->push_back(root);
}

bool EventSystem::IgnoresSwitch(const Widget& widget) {
    return std::ranges::any_of(
        *exempt, [&](const Ref<Widget>& root) { return root && widget.Object().IsWithin(root->Object()); });
}

} // namespace engine
