/*
 * Passes calls on to the stage that holds the layouts and makes the widget types known by name.
 * Refreshing the texts and finishing a frame do nothing while no stage is open, whereas a
 * translator is handed over either way.
 */
#include "engine/ui/UserInterface.h"

#include "base/types/TypeBuilder.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/TextField.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/View.h"
#include "engine/ui/qt/LayoutLoader.h"
#include "engine/ui/qt/QmlStrings.h"
#include "engine/ui/qt/Stage.h"

namespace engine {

void UserInterface::SetTranslator(Translator translator) {
    QmlStrings::SetTranslator(std::move(translator));
    RefreshTexts();
}

void UserInterface::RefreshTexts() {
    if (Stage::IsOpen())
        Stage::Get().Strings().Refresh();
}

float UserInterface::Scale() {
    // The tighter side decides, so a 1280x720 layout fits on the screen whatever its shape.
    // 1920x1080 gives 1.5, and 2400x1080 gives min(1.875, 1.5) = 1.5 with width to spare.
    return std::min(float(Application::ScreenWidth()) / 1280, float(Application::ScreenHeight()) / 720);
}

void UserInterface::FinishFrame() {
    // Unscaled time, so the layouts' animations keep their pace when game time is slowed.
    if (Stage::IsOpen())
        Stage::Get().Advance(Clock::UnscaledDeltaTime());
}

void RegisterUiTypes() {
    base::RegisterType<Widget>("Widget");
    base::RegisterType<View, Widget>("View");
    base::RegisterType<Label, Widget>("Label");
    base::RegisterType<Button, Widget>("Button");
    base::RegisterType<Toggle, Widget>("Toggle");
    base::RegisterType<ToggleGroup, Widget>("ToggleGroup");
    base::RegisterType<Slider, Widget>("Slider");
    base::RegisterType<Image, Widget>("Image");
    base::RegisterType<TextField, Widget>("TextField");
    base::RegisterType<ScrollView, Widget>("ScrollView");
    base::RegisterType<DropDown, Widget>("DropDown");
    base::RegisterType<Stick, Widget>("Stick");
    SceneLoader::AddExpander("layout", &LayoutLoader::Load);
}

} // namespace engine
