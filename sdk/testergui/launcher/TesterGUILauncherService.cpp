/*
 * Watches the pointer on every frame and opens the tester GUI once CornerTracker reports the
 * configured corners visited. Setup waits until Core is initialized, because both the
 * configuration node and the frame host come from it. OnFrame then keeps the corner areas in step
 * with the screen and feeds held positions to the tracker. The GUI itself sits behind
 * ITesterGUIService, looked up at each call, so without that service a request does nothing.
 * OpenTesterGUIButton is a second way in that depends neither on the gesture nor on its
 * configuration.
 */
#include "sdk/testergui/launcher/TesterGUILauncherService.h"

#include "base/types/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/testergui/ITesterGUIService.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"

namespace Halvern::TesterGUI::Launcher {

namespace {

using Configuration::TesterGUIConfigNode;

int OrientationNow() {
    return int(platform::Device::Current().Orientation());
}

} // namespace

void TesterGUILauncherService::OnInitialize() {
    if (Core::IsInitialized())
        OnCoreReady();
    else
        Core::InitializationSucceeded() += {this, &TesterGUILauncherService::OnCoreReady};
}

// Reached directly from OnInitialize or through the event. Unsubscribing first keeps a later
// success event from running this again and adding a second OnFrame handler.
void TesterGUILauncherService::OnCoreReady() {
    Core::InitializationSucceeded() -= {this, &TesterGUILauncherService::OnCoreReady};
    const auto node = Core::Config()->GetConfigNode<TesterGUIConfigNode>(TesterGUIConfigNode::ConfigKey);
    if (node->launcherConfiguration.sequence.size() < 3) {
        Log::InfoFormat("[{0}] Not starting, sequence too short", "TesterGUILauncherService");
        return;
    }
    // Set before the disable check, so Tracker() returns the configured corners even when the
    // gesture is switched off.
    tracker = CornerTracker(node->launcherConfiguration);
    if (node->generalConfiguration.disableTesterGUI)
        return;
    if (const auto host = Core::GetService<Engine::IFrameHostService>()) {
        host->Frame += {this, &TesterGUILauncherService::OnFrame};
        tracking = true;
    }
}

void TesterGUILauncherService::OnDeinitialize() {
    if (const auto host = Core::GetService<Engine::IFrameHostService>())
        host->Frame -= {this, &TesterGUILauncherService::OnFrame};
    tracking = false;
}

void TesterGUILauncherService::OnFrame() {
    // A window that changes its size counts as turned, since the corners move just the same.
    const int width = engine::Application::ScreenWidth();
    const int height = engine::Application::ScreenHeight();
    if (OrientationNow() != orientation || width != shownWidth || height != shownHeight) {
        orientation = OrientationNow();
        shownWidth = width;
        shownHeight = height;
        RecalculateCorners();
    }
    using engine::Input;
    // A new press drops earlier progress, which ties the gesture to a single drag. The frame of
    // the press is not tracked; positions count from the next frame on which the pointer is held.
    if (Input::PointerPressed()) {
        tracker.Reset();
        return;
    }
    if (Input::PointerHeld() && tracker.Track(Input::PointerPosition()))
        ShowTesterGUI();
}

// Computes the corners, then again a frame later with the size read afresh, in case the screen had
// not settled after a turn. A failure in the first pass is logged and does not prevent the second.
Routine TesterGUILauncherService::RecalculateCorners() {
    try {
        tracker.ComputeCorners(float(engine::Application::ScreenWidth()), float(engine::Application::ScreenHeight()));
    } catch (...) {
        Log::ErrorFormat("[TesterGUI] Failed to calculate screen corners: {0}", std::current_exception());
    }
    co_await base::NextFrame();
    // Stored again so that OnFrame does not take an orientation already covered by the second pass
    // for a new turn.
    orientation = OrientationNow();
    try {
        tracker.ComputeCorners(float(engine::Application::ScreenWidth()), float(engine::Application::ScreenHeight()));
    } catch (...) {
        Log::ErrorFormat("[TesterGUI] Failed to calculate screen corners: {0}", std::current_exception());
    }
}

void TesterGUILauncherService::ShowTesterGUI() {
    if (const auto service = Core::GetService<ITesterGUIService>())
        service->Show();
}

void TesterGUILauncherService::HideTesterGUI() {
    if (const auto service = Core::GetService<ITesterGUIService>())
        service->Hide();
}

void TesterGUILauncherService::ToggleTesterGUI() {
    // Asks the document handler instead of keeping a flag here, so the toggle also works when the
    // GUI was opened or closed by other means.
    if (TesterGUIDocumentHandler::IsShowing())
        HideTesterGUI();
    else
        ShowTesterGUI();
}

void OpenTesterGUIButton::Describe(base::TypeBuilder<OpenTesterGUIButton>& type) {
    type.Field("openOnStart", &OpenTesterGUIButton::openOnStart);
}

void OpenTesterGUIButton::OnCreated() {
    // Removes the whole scene object, not just this component.
    if (platform::Device::Current().runKind == platform::RunKind::Release)
        Object().Destroy();
}

void OpenTesterGUIButton::OnStarted() {
    if (const Ref<engine::Button> button = Object().Get<engine::Button>())
        button->Clicked += {this, &OpenTesterGUIButton::OnButtonClick};
    if (openOnStart)
        OnButtonClick();
}

void OpenTesterGUIButton::OnButtonClick() {
    if (const auto service = Core::GetService<ITesterGUIService>())
        service->Show();
}

} // namespace Halvern::TesterGUI::Launcher
