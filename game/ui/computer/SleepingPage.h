#pragma once

#include "game/ui/computer/ComputerPage.h"

namespace game {

/// A page whose entries are active only while it shows, so that they listen and count only then.
class SleepingPage : public ComputerPage {
public:
    void OnCreated() override;

protected:
    void UpdateEntriesActive();
};

} // namespace game
