#include "tools/screenshots/Tour.h"

#include "engine/scene/Application.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"

namespace game {

void Tour::VisitTesterGUI() {
    SkipTutorial();
    // The drag of docs/testing.md: top left, top right, bottom right, bottom left and top left again.
    const float w = float(engine::Application::ScreenWidth());
    const float h = float(engine::Application::ScreenHeight());
    const Vec2 corners[] = {{0.05f * w, 0.95f * h},
                            {0.95f * w, 0.95f * h},
                            {0.95f * w, 0.05f * h},
                            {0.05f * w, 0.05f * h},
                            {0.05f * w, 0.95f * h}};
    driver.Press(corners[0]);
    driver.Step(2);
    for (const Vec2 corner : corners) {
        driver.Move(corner);
        driver.Step(2);
    }
    driver.Release();
    AwaitOrFail("the tester window", [] { return Halvern::TesterGUI::TesterGUIDocumentHandler::IsShowing(); });
    Shoot("window");
    driver.Tap("Application Metadata/title");
    driver.Tap("Copy");
    Shoot("panel");

    using namespace engine::elements;
    const Ref<Element> root = Halvern::TesterGUI::TesterGUIDocumentHandler::Instance()->Document()->Root();
    root->Query<Slider>("ConsolePosSlider")->SetValue(80);
    root->Query<Slider>("ScreenScaleSlider")->SetValue(300);
    Shoot("split-80-dpi-300");
    root->Query<Slider>("ConsolePosSlider")->SetValue(20);
    root->Query<Slider>("ScreenScaleSlider")->SetValue(60);
    Shoot("split-20-dpi-60");
    root->Query<Slider>("ScreenScaleSlider")->SetValue(160);
    root->Query<Slider>("ConsolePosSlider")->SetValue(34);
    driver.Tap("CloseButton");
    Shoot("closed");
}

} // namespace game
