/*
 * Binds the parts that the computer's pages share and tells a page when it is left, skipping the
 * view's first hidden report.
 */
#include "game/ui/computer/ComputerPage.h"

#include "engine/scene/Application.h"
#include "engine/ui/ScrollView.h"

namespace game {

void ComputerPage::OnCreated() {
    view = Object().Get<View>();
    Bind(entriesParent, "entries");
    view->Hidden += {this, &ComputerPage::OnHideCallback};
}

void ComputerPage::ResetView() {
    Named<engine::ScrollView>(Object(), "list")->SetOffset(0);
}

void ComputerPage::OnHideCallback() {
    if (!std::exchange(isInitial, false))
        OnLeft();
}

void ScaleDownOnNarrowDisplay(SceneObject& content) {
    // The limit lies just below 16:9 (1.778), so such a display keeps full size, while 16:10 (1.6)
    // shrinks to 0.85.
    if (engine::Application::ScreenAspect() < 1.7666667f)
        content.SetLocalScale(Vec3::One * 0.85f);
}

} // namespace game
