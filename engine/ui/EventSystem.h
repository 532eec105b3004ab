#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The switch on the screens' input. Widgets get touches unless there are event systems and all are switched off.
class EventSystem : public Component {
public:
    static bool IsDispatching();

    void OnCreated() override;
};

} // namespace engine
