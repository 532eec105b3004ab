#pragma once

#include "engine/storage/Folders.h"
#include "tests/game/core/CoreTest.h"

namespace game {

/// A running shop whose owner buys and watches videos through the real SDK and the device's stand-ins.
class BankTest : public CoreTest {
protected:
    void OpenBank() {
        program.StepSeconds(2);
        Game().OpenComputer();
        program.Tap("bankTab");
    }

    static bool IsWaiting() { return test::Program::Sees("WaitingView"); }
    static void SetDevice(std::string_view settings) {
        base::ReplaceFile(engine::Folders::Device() + "/settings.json", settings);
    }
};

} // namespace game
