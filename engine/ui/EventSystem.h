#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Widget;

/// The switch on the screens' input. Widgets get touches unless there are event systems and all are switched off.
class EventSystem : public Component {
public:
    static bool IsDispatching();
    /// Widgets at and below that one keep their input while the event systems are switched off, as an overlay that
    /// switches the game's screens off needs to.
    static void ExemptFromSwitch(Ref<Widget> root);
    static bool IgnoresSwitch(const Widget& widget);

    void OnCreated() override;
};

} // namespace engine
