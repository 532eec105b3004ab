/*
 * Keeps one process-wide record of screen, focus, clipboard and quit state, which static functions
 * read and write. Most setters only store a value for others to poll. A change of focus is also
 * broadcast to the scene's components, while opened addresses and copied texts go out through
 * events that others subscribe to.
 */
#include "engine/scene/Application.h"

#include "base/ProcessState.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace engine {
namespace {

struct ApplicationState {
    int width = 1280;
    int height = 720;
    int frameRate = 60;
    bool batchMode = true;
    bool focused = true;
    bool quitting = false;
    std::string clipboard;
    Event<const std::string&> urlOpened, copied;
};
base::ProcessState<ApplicationState> state;

} // namespace

int Application::ScreenWidth() {
    return state->width;
}

int Application::ScreenHeight() {
    return state->height;
}

// Clamped to at least 1, so that ScreenAspect never divides by zero: 800 by 0 is kept as 800 by 1.
void Application::SetScreenSize(int width, int height) {
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
}

int Application::TargetFrameRate() {
    return state->frameRate;
}

void Application::SetTargetFrameRate(int rate) {
    state->frameRate = rate;
}

bool Application::IsBatchMode() {
    return state->batchMode;
}

void Application::SetBatchMode(bool value) {
    state->batchMode = value;
}

bool Application::HasFocus() {
    return state->focused;
}

void Application::SetFocus(bool focused) {
    // The new value is stored before anyone is told, so a hook that asks HasFocus gets the same
    // answer as its argument.
    if (std::exchange(state->focused, focused) == focused)
        return;
    Scene::Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
    Scene::Broadcast([focused](Component& component) { component.OnPauseChanged(!focused); });
}

void Application::OpenUrl(const std::string& url) {
    state->urlOpened(url);
}

Event<const std::string&>& Application::UrlOpened() {
    return state->urlOpened;
}

const std::string& Application::Clipboard() {
    return state->clipboard;
}

void Application::SetClipboard(const std::string& text) {
    // Stored before the event, so that a listener reading Clipboard finds the new text.
    state->clipboard = text;
    state->copied(text);
}

Event<const std::string&>& Application::Copied() {
    return state->copied;
}

void Application::Quit() {
    state->quitting = true;
}

bool Application::IsQuitting() {
    return state->quitting;
}

} // namespace engine
