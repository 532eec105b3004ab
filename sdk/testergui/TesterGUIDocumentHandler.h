#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/Vocabulary.h"

namespace engine::elements {
class Document;
}

namespace Halvern::TesterGUI {

/// Owns the document that the tester GUI is drawn on, on one persistent object "TesterGUI". While the document shows,
/// the game's screens get no input and Escape (the back button) closes the GUI.
class TesterGUIDocumentHandler : public engine::Component {
public:
    static constexpr const char* ObjectName = "TesterGUI";
    static void Describe(base::TypeBuilder<TesterGUIDocumentHandler>& type);

    /// The one handler, made when there is none.
    static Ref<TesterGUIDocumentHandler> Instance();
    static void ShowStatic();
    static void HideStatic();
    static bool IsShowing();

    /// True when the document shows and the service has laid the GUI out on it.
    bool ShowUIDocument();
    void HideUIDocument();
    Ref<engine::elements::Document> Document() const { return document; }

    /// After the frame's updates, at least while the document shows. What draws over the game, as the frame-rate
    /// counter does, listens to engine::ImmediateDrawing::Pass instead, which runs also while the GUI is hidden.
    Event<> onGUIEvent;
    Event<> onApplicationQuitEvent;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnQuit() override { onApplicationQuitEvent(); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override { onGUIEvent(); }
    bool CheckDocument();
    void SetGameInput(bool on);

    Ref<engine::elements::Document> document;
    bool wasChecked = false;
    bool isDocumentValid = false;
    bool isShowing = false;
    bool showOnStart = false;
};

} // namespace Halvern::TesterGUI
