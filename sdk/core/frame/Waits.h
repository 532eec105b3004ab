#pragma once

#include "sdk/core/contracts/IWindow.h"

// Things for a routine to wait on: `co_await WaitForWindowHide("shop");`
namespace Halvern {

/// Hides the window, if there is one, and waits until it is gone.
base::Wait WaitForWindowHide(Ref<UI::IWindow> window);
base::Wait WaitForWindowHide(const std::string& windowKey);
base::Wait WaitForWindowShow(Ref<UI::IWindow> window);
base::Wait WaitForWindowShow(const std::string& windowKey);

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

/// Follows an operation's progress for as long as it is awaited.
class AsyncOperationWait {
public:
    explicit AsyncOperationWait(std::shared_ptr<const AsyncOperation> operation);

    float Progress() const { return operation ? operation->progress : 0; }
    bool KeepWaiting();
    base::Wait operator co_await() {
        return base::Until([this] { return !KeepWaiting(); });
    }

    Event<float> ProgressChangedTo;

private:
    std::shared_ptr<const AsyncOperation> operation;
    float lastCheckedProgress = 0;
};

/// Adds the scene of that resource in the next frame.
AsyncOperationWait WaitForSceneLoad(std::string path);
AsyncOperationWait WaitForSceneUnload(std::string sceneName);

} // namespace Halvern
