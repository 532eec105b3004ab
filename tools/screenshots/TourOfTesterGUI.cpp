/*
 * Opens the tester window by its finger gesture and pictures its panels one after another, then
 * the window at other sizes and at last closed. The driver taps sections by their titles, and a
 * second tap folds a section up before the next one opens. Where a tap by name does not serve, as
 * for the inspector's nested entries and the sliders, the code reaches into the window's document
 * directly. That works only once the gesture has brought the window up, so the wait for it comes
 * first.
 */
#include "tools/screenshots/Tour.h"

#include "engine/scene/Application.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "sdk/core/Core.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"
#include "sdk/testergui/TesterGUIService.h"

namespace game {

// The service is tested before use, so without it the inspector's entry is left out and the visit
// goes on. The entry has to be added before the gesture, which leads to the first showing.
void Tour::VisitTesterGUI() {
    SkipTutorial();
    // The inspector is off unless the configuration names it; the panels are made at the first showing.
    if (const auto service = Halvern::Core::GetService<Halvern::TesterGUI::TesterGUIService>())
        service->ConfigNode()->enabledStatusConfiguration.foldoutStatus.push_back({"", "BasicInspectorFoldout", true});
    // The drag of docs/testing.md: top left, top right, bottom right, bottom left and top left again.
    const float w = float(engine::Application::ScreenWidth());
    const float h = float(engine::Application::ScreenHeight());
    // Heights count from the bottom, so 0.95 is near the top. On a screen of 1000 by 500 the
    // finger goes from (50, 475) to (950, 475), (950, 25), (50, 25) and back.
    const Vec2 corners[] = {{0.05f * w, 0.95f * h},
                            {0.95f * w, 0.95f * h},
                            {0.95f * w, 0.05f * h},
                            {0.05f * w, 0.05f * h},
                            {0.05f * w, 0.95f * h}};
    driver.Press(corners[0]);
    driver.Step(2);
    // The first move stays where the finger was pressed. Two frames pass at each corner, so that
    // the game sees the finger there before it moves on.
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
    driver.Tap("Application Metadata/title");
    driver.Tap("Simple Cheats/title");
    Shoot("cheats");
    driver.Tap("Add Cash (5K)");
    driver.Step(30);
    Shoot("cheats-cash");
    driver.Tap("Simple Cheats/title");
    driver.Tap("Basic Inspector/title");
    {
        // The first scene, and the first object in it.
        using namespace engine::elements;
        Ref<Element> section =
            Halvern::TesterGUI::TesterGUIDocumentHandler::Instance()->Document()->Root()->Query("Basic Inspector");
        // Goes down three levels at most: each round opens the first foldout among the children
        // and then continues inside it. Where there is none, section becomes null and the loop
        // ends.
        for (int depth = 0; depth < 3 && section; ++depth) {
            Ref<Foldout> first;
            for (const Ref<Element>& child : section->Children())
                if ((first = child.As<Foldout>()))
                    break;
            if (first)
                first->SetExpanded(true);
            // The opened foldout gets two frames to be filled before its own children are
            // searched.
            driver.Step(2);
            section = first;
        }
    }
    Shoot("inspector");
    driver.Tap("Basic Inspector/title");
    driver.Tap("Core Module Versions/title");
    Shoot("versions");
    driver.Tap("Core Module Versions/title");
    // The frame-rate graph, drawn over the window and, once it is closed, over the game.
    driver.Tap("FPS Counter/title");
    driver.Tap("Show Fps Counter");
    // Two seconds at sixty frames a second, to give the graph something to draw.
    driver.Step(120);
    Shoot("fps");
    driver.Tap("FPS Counter/title");

    using namespace engine::elements;
    const Ref<Element> root = Halvern::TesterGUI::TesterGUIDocumentHandler::Instance()->Document()->Root();
    root->Query<Slider>("ConsolePosSlider")->SetValue(80);
    root->Query<Slider>("ScreenScaleSlider")->SetValue(300);
    Shoot("split-80-dpi-300");
    root->Query<Slider>("ConsolePosSlider")->SetValue(20);
    root->Query<Slider>("ScreenScaleSlider")->SetValue(60);
    Shoot("split-20-dpi-60");
    // Both sliders go back to middling values before the window closes, so that the extremes do
    // not stay set.
    root->Query<Slider>("ScreenScaleSlider")->SetValue(160);
    root->Query<Slider>("ConsolePosSlider")->SetValue(34);
    driver.Tap("CloseButton");
    Shoot("closed");
}

} // namespace game
