/*
 * Shows and hides the one document that the tester GUI is drawn on, and switches the game's input
 * off and on to match. The static functions work on a single handler kept in process-wide state.
 * Showing checks the document, enables it, takes the input and then has the service lay the GUI
 * out; a failure after enabling goes through HideUIDocument, which undoes all of it. A user's
 * closing runs the other way, from the service's Hide down to HideStatic, so that the service's
 * own visibility stays in step.
 */
#include "sdk/testergui/TesterGUIDocumentHandler.h"

#include "base/ProcessState.h"
#include "base/types/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/ui/elements/Document.h"
#include "sdk/core/Core.h"
#include "sdk/core/input/InputService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/testergui/TesterGUIService.h"

namespace Halvern::TesterGUI {

namespace {

using Configuration::TesterGUIConfigNode;

// Shared by the static functions. `visible` repeats the handler's isShowing, so that IsShowing can
// answer without creating a handler.
struct HandlerState {
    Ref<TesterGUIDocumentHandler> instance;
    bool visible = false;
};

base::ProcessState<HandlerState> state;

constexpr const char* ResourceFolder = "TesterGUI/";

// Without a started core, as between a stop and a new start, the defaults serve.
std::shared_ptr<TesterGUIConfigNode> ReadNode() {
    const auto config = Core::Config();
    const auto node = config ? config->GetConfigNode<TesterGUIConfigNode>(TesterGUIConfigNode::ConfigKey) : nullptr;
    return node ? node : std::make_shared<TesterGUIConfigNode>();
}

} // namespace

// Makes showOnStart settable by name from outside. It defaults to false, so a handler that
// Instance adds does not open the GUI by itself.
void TesterGUIDocumentHandler::Describe(base::TypeBuilder<TesterGUIDocumentHandler>& type) {
    type.Field("showOnStart", &TesterGUIDocumentHandler::showOnStart);
}

// Add is expected to run OnCreated before it returns, since it is OnCreated that stores the new
// handler in the state returned below.
Ref<TesterGUIDocumentHandler> TesterGUIDocumentHandler::Instance() {
    if (!state->instance) {
        const Ref<engine::SceneObject> object = engine::SceneObject::Create(ObjectName);
        object->KeepAcrossScenes();
        object->Add<TesterGUIDocumentHandler>();
    }
    return state->instance;
}

void TesterGUIDocumentHandler::ShowStatic() {
    if (!Instance()->ShowUIDocument())
        Log::Error("[TesterGUI] Could not show UI Document.");
}

// Reads the state directly instead of calling Instance, so that hiding never creates a handler.
void TesterGUIDocumentHandler::HideStatic() {
    if (state->instance)
        state->instance->HideUIDocument();
}

bool TesterGUIDocumentHandler::IsShowing() {
    return state->visible;
}

void TesterGUIDocumentHandler::OnCreated() {
    // A second handler, such as one placed in a scene, takes its whole object with it and leaves
    // the first in charge.
    if (state->instance && state->instance != this) {
        Object().Destroy();
        return;
    }
    state->instance = this;
    // Closed, the window costs a frame nothing but the drawing event.
    SetUpdating(false);
}

void TesterGUIDocumentHandler::OnStarted() {
    // A duplicate that OnCreated has turned away must not open the document.
    if (showOnStart && state->instance == this)
        ShowUIDocument();
}

void TesterGUIDocumentHandler::OnDestroyed() {
    // Only the handler in charge gives the input back. A duplicate being destroyed would otherwise
    // switch the game's input on under an open GUI.
    if (state->instance == this) {
        SetGameInput(true);
        state->visible = false;
    }
}

// Calling it while the document shows returns true and lays nothing out again.
bool TesterGUIDocumentHandler::ShowUIDocument() {
    if (isShowing)
        return true;
    // A failed check leaves wasChecked false, so the next showing tries again; after a success the
    // check is skipped.
    if (!wasChecked)
        isDocumentValid = CheckDocument();
    if (!isDocumentValid)
        return false;

    // The flags, the input and the updates are all switched before anything below can fail, so
    // each failure path needs just HideUIDocument to restore them.
    document->SetEnabled(true);
    isShowing = true;
    state->visible = true;
    SetGameInput(false);
    SetUpdating(true);

    if (!document->Root()) {
        Log::Error("[TesterGUI] Could not find root visual element, loading document failed?");
        HideUIDocument();
        return false;
    }
    // The document must go on receiving input while SetGameInput keeps the event system off, or
    // its own buttons would be dead too.
    engine::EventSystem::ExemptFromSwitch(&document->Root()->Widget());
    const Ref<ITesterGUIService> service = Core::GetService<ITesterGUIService>();
    // Without a service, or when it fails to lay the GUI out, the document would stand over the game with its input
    // switched off and nothing to close it with.
    if (!service) {
        Log::Error("[TesterGUI] No tester GUI service to lay the document out.");
        HideUIDocument();
        return false;
    }
    if (!service->AttachToDocument(*document)) {
        HideUIDocument();
        return false;
    }
    return true;
}

// Also serves a showing that got only part of the way, hence the null check on the document.
void TesterGUIDocumentHandler::HideUIDocument() {
    if (document)
        document->SetEnabled(false);
    isShowing = false;
    state->visible = false;
    SetGameInput(true);
    SetUpdating(false);
}

void TesterGUIDocumentHandler::SetGameInput(bool on) {
    if (const auto input = Core::GetService<Input::IInputService>()) {
        if (const Ref<engine::EventSystem> system = input->EventSystem())
            system->SetEnabled(on);
    }
}

// Fills in only what the object's document lacks: a layout or panel settings already present are
// kept, and the configured resources are not loaded for them.
bool TesterGUIDocumentHandler::CheckDocument() {
    document = Object().Get<engine::elements::Document>();
    if (!document) {
        document = Object().Add<engine::elements::Document>();
        // A document added here stays off until ShowUIDocument enables it, so a failed check
        // leaves nothing on screen.
        document->SetEnabled(false);
    }
    const std::shared_ptr<TesterGUIConfigNode> node = ReadNode();
    const Configuration::DisplayConfiguration& display = node->displayConfiguration;
    if (!document->HasLayout()) {
        try {
            const std::shared_ptr<const base::Json> layout =
                engine::Resources::LoadJson(ResourceFolder + display.uxmlFileName);
            document->SetLayout(*layout);
            // The sheet is optional. The layout's "styleSheet" entry names a second resource in
            // the same folder, and an error while loading it fails the check just as a missing
            // layout does.
            if (const base::Json* sheet = layout->Find("styleSheet"))
                document->SetStyles(engine::elements::StyleSheet::FromJson(
                    *engine::Resources::LoadJson(ResourceFolder + sheet->AsText())));
        } catch (const std::exception& error) {
            Log::ErrorFormat("[{0}:{1}] Failed to load UXML Layout.", "TesterGUIDocumentHandler", "CheckDocument");
            Log::Error(error.what());
            return false;
        }
    }
    if (!document->Settings()) {
        try {
            engine::elements::PanelSettings settings = engine::elements::PanelSettings::FromJson(
                *engine::Resources::LoadJson(ResourceFolder + display.panelSettingsFileName));
            settings.name = "TesterGUI";
            settings.sortingOrder = display.sortingOrder;
            document->SetSettings(settings);
        } catch (const std::exception&) {
            Log::InfoFormat("[{0}:{1}] Failed to load panel settings.", "TesterGUIDocumentHandler", "CheckDocument");
            return false;
        }
    }
    // Reached only when both layout and settings are in place, so errors above are not remembered.
    wasChecked = true;
    return true;
}

void TesterGUIDocumentHandler::OnUpdate() {
    if (!isShowing || !engine::Input::KeyPressed("escape"))
        return;
    // Goes through the service and not HideUIDocument, so that the closed state is saved and the
    // listeners are told.
    if (const Ref<ITesterGUIService> service = Core::GetService<ITesterGUIService>())
        service->Hide();
}

} // namespace Halvern::TesterGUI
