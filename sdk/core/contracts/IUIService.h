/*
 * Declares an abstract window manager: windows are registered, then shown, hidden and found by key
 * or by class, with a history of those that can be returned to. Pools hand out and take back
 * window instances. The class is abstract except for a few inline members, which are built on the
 * virtual ones: the typed lookups filter RegisteredWindows, and the deprecated unload calls
 * forward to their successors.
 */
#pragma once

#include "sdk/core/contracts/IWindow.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::UI {

class IWindowPool {
public:
    virtual ~IWindowPool() = default;
    // Returned by value, so the list is a snapshot and stays intact while instances are released
    // during a walk over it.
    virtual std::vector<Ref<IWindow>> InstancesInUse() const = 0;
    virtual Ref<IWindow> GetInstance() = 0;
    virtual void RemovePool() = 0;
    virtual void ReleaseInstance(Ref<IWindow> window) = 0;
    virtual void Populate(std::uint32_t size) = 0;
};

class IWindowsPools {
public:
    virtual ~IWindowsPools() = default;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual Ref<IWindow> GetPooledWindowInstance(Ref<IWindow> originWindow) = 0;
    virtual void ReleasePooledWindow(Ref<IWindow> window) = 0;
    // May give null when the window has no pool; GetOrCreateWindowPool returns a reference, so
    // there its callers need no such test.
    virtual IWindowPool* GetWindowPool(Ref<IWindow> window) = 0;
    virtual IWindowPool& GetOrCreateWindowPool(Ref<IWindow> window) = 0;
};

class IUIService : public virtual IAsyncCoreService {
public:
    virtual Ref<engine::SceneObject> Camera() const = 0;
    virtual int Layer() const = 0;
    virtual bool IsShrankToSafeArea() const = 0;
    virtual bool IsHistoryInTransition() const = 0;
    virtual bool IsFocusInTransition() const = 0;
    virtual IWindowsPools& WindowsPools() = 0;
    // clang-format off
    [[deprecated("DefinedWindows are obsolete and will be removed in the future. Use PredefinedWindows instead.")]]
    virtual UI::DefinedWindows::IDefinedWindows& DefinedWindows() = 0;
    [[deprecated("PredefinedWindows are obsolete and will be removed in the future. Use direct GetWindow<> calls instead.")]]
    virtual UI::PredefinedWindows::IPredefinedWindows& PredefinedWindows() = 0;
    // clang-format on

    virtual void RegisterWindow(Ref<IWindow> window) = 0;
    virtual void UnregisterWindow(Ref<IWindow> window) = 0;
    virtual Ref<IWindow> LoadAndRegisterWindow(const std::string& resourcesPath,
                                               const std::string& overrideKey = {}) = 0;
    virtual void UnloadAndUnregisterWindow(Ref<IWindow> window) = 0;
    virtual void UnloadAndUnregisterWindow(const std::string& windowKey) = 0;
    [[deprecated("UnloadRegisteredWindow is obsolete. Use UnloadAndUnregisterWindow instead")]] void
    UnloadRegisteredWindow(Ref<IWindow> window) {
        // The argument's type picks the overload: a handle goes to the one for handles, a key to
        // the one for keys.
        UnloadAndUnregisterWindow(std::move(window));
    }
    [[deprecated("UnloadRegisteredWindow is obsolete. Use UnloadAndUnregisterWindow instead")]] void
    UnloadRegisteredWindow(const std::string& windowKey) {
        UnloadAndUnregisterWindow(windowKey);
    }
    virtual void LookForNewWindows() = 0;
    virtual void CleanUpCanvases() = 0;

    virtual std::vector<Ref<IWindow>> RegisteredWindows() const = 0;
    virtual Ref<IWindow> GetWindow(const std::string& key) const = 0;
    template <class T>
    std::vector<Ref<T>> GetWindows() const {
        // Keeps the order of RegisteredWindows: if the first and third of three windows are a T,
        // the result holds those two in that order. As gives an empty handle for a window of
        // another class, which is left out.
        std::vector<Ref<T>> matches;
        for (const Ref<IWindow>& window : RegisteredWindows()) {
            if (const Ref<T> match = window.As<T>())
                matches.push_back(match);
        }
        return matches;
    }
    // Returns the first match, or an empty handle when no registered window is a T, so test the
    // result. A class that overrides GetWindow(key) hides this template; call it through
    // IUIService or add a using-declaration.
    template <class T>
    Ref<T> GetWindow() const {
        const std::vector<Ref<T>> matches = GetWindows<T>();
        return matches.empty() ? Ref<T>() : matches.front();
    }

    virtual Ref<IWindow> ShowWindow(const std::string& key) = 0;
    virtual Ref<IWindow> HideWindow(const std::string& key) = 0;
    virtual Ref<IWindow> GetCurrentFocusedWindow() const = 0;
    virtual Ref<IWindow> HideCurrentFocusedWindow() = 0;
    virtual void DropWindowsFromGroup(const std::string& groupKey) = 0;

    virtual Ref<IHistoryTrigger> GetTopHistoryWindow() const = 0;
    virtual std::vector<Ref<IHistoryTrigger>> GetWindowsHistory() const = 0;
    // Pushing takes a window's key, but removal takes the history entry itself, which
    // GetTopHistoryWindow or GetWindowsHistory can supply.
    virtual void PushWindowToHistory(const std::string& windowKey) = 0;
    virtual void RemoveWindowFromHistory(Ref<IHistoryTrigger> window) = 0;

    Event<Ref<IWindow>> WindowHidden, WindowShown, WindowDisabled, WindowEnabled, WindowWillShow, WindowWillHide;
    // Focus events pass an IFocusable, not an IWindow, so one handler cannot serve both these and
    // the events above.
    Event<Ref<IFocusable>> WindowFocused, WindowUnfocused;
    Event<> TransitionWillStart, TransitionEnded;
    /// The previous top window, then the new one.
    Event<Ref<IHistoryTrigger>, Ref<IHistoryTrigger>> HistoryTransitionWillStart, HistoryTransitionEnded;
    Event<const std::string&> ButtonClicked;
};

class IUIModule : public virtual IUIService {};

} // namespace Halvern::UI
