/*
 * Implements the waits for windows and scene changes. A window wait requests the transition at
 * once and then polls the window's state. A scene wait shares an AsyncOperation with the routine
 * that makes the change: the routine writes progress and completion, and KeepWaiting reads them
 * and reports changes.
 */
#include "sdk/core/frame/Waits.h"

#include "engine/scene/Scene.h"
#include "sdk/core/Core.h"
#include "sdk/core/contracts/IUIService.h"
#include "sdk/core/logging/Log.h"

namespace Halvern {
namespace {

Ref<UI::IWindow> FindWindow(const std::string& key) {
    // Without a UI service the result is null, which the window waits treat as already finished.
    return Core::UI() ? Core::UI()->GetWindow(key) : nullptr;
}

// Objects go at the end of a frame and start in the next, so a change is complete one frame after it was made.
Routine ChangeScenes(std::shared_ptr<AsyncOperation> operation, std::function<void()> change) {
    co_await base::NextFrame();
    // A change that throws is logged and the routine goes on, so isDone is still set and the
    // waiting code is released.
    base::CallAndLog(change);
    operation->progress = 0.9f;
    co_await base::NextFrame();
    *operation = {1, true};
}

AsyncOperationWait StartSceneChange(std::function<void()> change) {
    // Shared ownership lets either the routine or the wait end first.
    const auto operation = std::make_shared<AsyncOperation>();
    ChangeScenes(operation, std::move(change));
    return AsyncOperationWait(operation);
}

} // namespace

base::Wait WaitForWindowHide(Ref<UI::IWindow> window) {
    if (window)
        window->Hide();
    return base::Until([window] {
        // The last test ends the wait when the window is neither hiding nor queued to hide.
        // Without it, a request that was refused would keep the routine waiting for a window that
        // stays visible.
        return !window || window->IsHidden() || !(window->IsHiding() || window->IsRegisteredInHideQueue());
    });
}

base::Wait WaitForWindowHide(const std::string& windowKey) {
    return WaitForWindowHide(FindWindow(windowKey));
}

base::Wait WaitForWindowShow(Ref<UI::IWindow> window) {
    if (window)
        window->Show();
    return base::Until([window] {
        return !window || window->IsVisible() || !(window->IsShowing() || window->IsRegisteredInShowQueue());
    });
}

base::Wait WaitForWindowShow(const std::string& windowKey) {
    return WaitForWindowShow(FindWindow(windowKey));
}

AsyncOperationWait::AsyncOperationWait(std::shared_ptr<const AsyncOperation> operation) : operation(operation) {
    if (!operation)
        Log::Error("AsyncOperation that is assigned in the constructor is null. This is not supported.");
}

bool AsyncOperationWait::KeepWaiting() {
    if (!operation) {
        Log::Error("AsyncOperation has to be set in the constructor.");
        return false;
    }
    // The tolerance is a millionth of the larger value. A step from 0 to 0.9 exceeds 0.0000009 and
    // raises the event, while 0 against 0 does not. The new value is stored before the handlers
    // run, and the test precedes the return so that the final progress of 1 is reported too.
    if (std::abs(Progress() - lastCheckedProgress) > 1e-6f * std::max(Progress(), lastCheckedProgress))
        ProgressChangedTo(lastCheckedProgress = Progress());
    return !operation->isDone;
}

AsyncOperationWait WaitForSceneLoad(std::string path) {
    return StartSceneChange([path] { engine::Scene::Load(path); });
}

AsyncOperationWait WaitForSceneUnload(std::string sceneName) {
    return StartSceneChange([sceneName] { engine::Scene::Unload(sceneName); });
}

} // namespace Halvern
