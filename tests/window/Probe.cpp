// Shows a template in a real window and logs what reaches it, for window-test to read.

#include "engine/host/Play.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/TextField.h"
#include "tests/sandbox/Sandbox.h"

namespace {

using namespace engine;
using base::LogInfo;

class Probe : public Presenter {
    void OnCreated() override {
        OnClick("open", this, [] { LogInfo("clicked"); });
        Named<TextField>(Object(), "name")->Submitted += [](const std::string& text) { LogInfo("entered {}", text); };
    }

    void OnUpdate() override {
        if (Clock::Frame() == 10)
            LogInfo("running");
        if (Input::KeyHeld("w") && Input::LookDrag().x > 0 && Input::Stick("<Gamepad>/leftStick").y > 0.9f)
            LogInfo("walked, looked and steered at once");
        turned += Input::LookDrag();
        if (Input::KeyPressed("t")) {
            const Vec2 drag = std::exchange(turned, {});
            LogInfo("turned {} {} by {}", drag.x, drag.y, Input::PointerPosition().x);
        }
    }

    void OnFocusChanged(bool focused) override { LogInfo(focused ? "focus gained" : "focus lost"); }
    void OnQuit() override { LogInfo("quit"); }

    Vec2 turned; ///< Pixels of look drags since the last time the t key was pressed.
};

} // namespace

/// Arguments: the data folder, an asset folder and a template in it; without a template it shows the sandbox.
int main(int count, char** arguments) {
    if (count != 3 && count != 4)
        return EXIT_FAILURE;
    Play({"Probe", arguments[1]}, [&] {
        Resources::AddFolder(arguments[2]);
        if (count == 3)
            test::LoadSandbox();
        else
            Template(arguments[3]).Instantiate()->Add<Probe>();
    });
}
