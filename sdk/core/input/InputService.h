#pragma once

#include "engine/ui/EventSystem.h"
#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Input {

class IInputService : public virtual ICoreService {
public:
    /// None when the service created none.
    virtual Ref<engine::EventSystem> EventSystem() const = 0;
};

class IInputModule : public virtual IInputService {};

/// The service's former class, kept so that old code fails to build with a message that names the replacement.
class [[deprecated(
    "DefaultInputModule is obsolete. Use InputServiceInstead. It is not recommended to use module classes "
    "directly. Use IInputService interface whenever possible instead.")]] DefaultInputModule {
public:
    DefaultInputModule() = delete;
};

class InputConfig : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "inputConfig";

    static void Describe(base::TypeBuilder<InputConfig>& type);
    std::string Key() const override { return ConfigKey; }

    bool createEventSystem = true;
};

class InputService : public CoreService, public IInputService {
public:
    Ref<engine::EventSystem> EventSystem() const override { return eventSystem; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    Ref<engine::EventSystem> eventSystem;
};

} // namespace Halvern::Input
