#include "sdk/crosspromo/moregames/FullScreenHideMoreGamesMock.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::CrossPromo {

void FullScreenHideMoreGamesMock::OnCreated() {
    Object().KeepAcrossScenes();
}

// The document builds its tree when it is enabled, so the button is looked for once every component has started.
void FullScreenHideMoreGamesMock::OnStarted() {
    const Ref<engine::elements::Document> document = Object().Get<engine::elements::Document>();
    const Ref<engine::elements::Element> root = document ? document->Root() : nullptr;
    const Ref<engine::elements::Button> button = root ? root->Query<engine::elements::Button>() : nullptr;
    if (!button) {
        Log::Warning("[FullScreenHideMoreGamesMock] The document has no button.");
        return;
    }
    button->Clicked += {this, &FullScreenHideMoreGamesMock::OnButtonClicked};
}

void FullScreenHideMoreGamesMock::OnButtonClicked() {
    Clicked();
    Object().Destroy();
}

} // namespace Halvern::CrossPromo
