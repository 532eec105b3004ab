/*
 * Declares the interfaces through which windows are shown, hidden and queried. IUIElement holds
 * the state queries, the transition requests and the events, and IWindow adds a window's identity
 * and placement. The narrower window interfaces extend IWindow virtually, so a class that takes
 * several roles has one IWindow part. Almost all behaviour is left to the implementing class. A
 * caller learns how a request ended from its callbacks or, as the waits in Waits.cpp do, by
 * polling the state queries.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::UI {

class IUIElement {
public:
    virtual ~IUIElement() = default;
    virtual bool IsEnabled() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsHiding() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsHidden() const = 0;
    // A request can wait here before its transition starts. WaitForWindowShow counts a window that
    // is neither showing nor registered as done with its request, so an implementation should
    // leave no gap between the two states.
    virtual bool IsRegisteredInShowQueue() const = 0;
    virtual bool IsRegisteredInHideQueue() const = 0;
    virtual int HierarchyPower() const = 0;
    // Derived from IsEnabled, so an implementation overrides only that one and the two cannot
    // disagree.
    bool IsDisabled() const { return !IsEnabled(); }
    // The queue queries take no part in this. Code that must also wait for a queued request has to
    // ask them separately.
    bool IsInTransition() const { return IsShowing() || IsHiding(); }

    // Default arguments are taken from the static type of the caller's pointer, so an override
    // that declares other defaults would behave differently through this interface.
    virtual void Show(Callback<> succeeded = {}, Callback<> failed = {}) = 0;
    virtual void ShowWithoutTransition(Callback<> succeeded = {}, Callback<> failed = {}) = 0;
    virtual void Hide(Callback<> succeeded = {}, Callback<> failed = {}) = 0;
    virtual void HideWithoutTransition(Callback<> succeeded = {}, Callback<> failed = {}) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;

    // Plain data members, not overridable hooks: nothing in this interface raises them, so the
    // implementing class has to.
    Event<> Initialized, Deinitialized, Shown, Hidden, Enabled, Disabled, WillShow, WillHide;
};

class IWindow : public IUIElement {
public:
    virtual std::string Key() const = 0;
    virtual std::string SourceScene() const = 0;
    virtual std::string Group() const = 0;
    virtual int RenderLayer() const = 0;
    virtual int RenderOffset() const = 0;
    virtual Ref<engine::SceneObject> Canvas() const = 0;
    // Unlike in Hide, the callback has no default, so the caller has to pass one.
    virtual void Drop(Callback<> finished) = 0;

    /// The old key, then the new one.
    Event<const std::string&, const std::string&> KeyChanged;
};

class IFocusable : public virtual IWindow {
public:
    virtual bool IsFocused() const = 0;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;

    Event<> Focused, Unfocused;
};

class IHistoryTrigger : public virtual IWindow {
public:
    // Answers through callbacks instead of a return value, which lets an implementation reply
    // after the call has returned. ReactOnHideCall has no such reply.
    virtual void ReactOnShowCall(Ref<IHistoryTrigger> newTopWindow, Callback<> continueTransition,
                                 Callback<> failed) = 0;
    virtual void ReactOnHideCall(Ref<IHistoryTrigger> previousTopWindow) = 0;
    virtual bool SupportsSimultaneousTransition() const = 0;
    virtual bool HidesWhenNextWindowShows() const = 0;
};

class IBackRequestHandler {
public:
    virtual ~IBackRequestHandler() = default;
    virtual void ProcessBackRequest() = 0;
};

class IButtonWasClickedMethodHandler {
public:
    virtual ~IButtonWasClickedMethodHandler() = default;
    virtual void ButtonWasClicked(const std::string& trackingId) = 0;
};

namespace Internal {
class ILabel {
public:
    using Parameters = std::vector<std::string>;

    virtual ~ILabel() = default;
    // Takes the key of a localised string, whereas SetTextDirectly takes the text itself.
    // Parameters are strings in both, so the caller converts numbers first.
    virtual void SetText(const std::string& localizedStringKey, const Parameters& parameters = {}) = 0;
    virtual void SetTextDirectly(const std::string& text, const Parameters& parameters = {}) = 0;
    virtual void SetParameter(int index, const std::string& value) = 0;
    virtual void SetParameters(const Parameters& parameters) = 0;
};
} // namespace Internal

namespace PredefinedWindows {
// A declaration is enough here because Show takes it by reference. A caller that builds one needs
// the full definition.
struct MessageDialogContent;

// Adds no members. It is a type of its own so that the window can be asked for by interface.
class IActivityWindow : public virtual IWindow {};

class ILoadingWindow : public virtual IWindow {
public:
    virtual float LoadingProgress() const = 0;
    virtual void SetLoadingProgress(float value) = 0;
};

/// The callbacks and the event give the index of the pressed button.
class IMessageDialogWindow : public virtual IWindow {
public:
    using IWindow::Show;
    // These two overloads would hide the inherited Show by name, which is why the
    // using-declaration above brings it back.
    virtual std::string Show(const MessageDialogContent& content, Callback<int> pressed = {}) = 0;
    virtual void Show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                      Callback<int> pressed = {}) = 0;

    Event<int> ButtonPressed;
};

// clang-format off
class [[deprecated("IMessageDialog is obsolete. Use IMessageDialogWindow instead.")]] IMessageDialog
    : public virtual IMessageDialogWindow {};
// clang-format on

// An obsolete member may name an obsolete type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
/// The service's own dialogs. Ask the service for the window by its interface instead.
class IPredefinedWindows {
public:
    virtual ~IPredefinedWindows() = default;
    [[deprecated("LoadingWindow property is obsolete. Use Core.GetService<IUIService>()?.GetWindow<ILoadingWindow>() "
                 "instead.")]] virtual Ref<ILoadingWindow>
    LoadingWindow() const = 0;
    [[deprecated(
        "MessageDialog property is obsolete. Use "
        "Core.GetService<IUIService>()?.GetWindow<IMessageDialogWindow>() instead.")]] virtual Ref<IMessageDialog>
    MessageDialog() const = 0;
    // Differs from MessageDialog in its return type, which is the base interface of the obsolete
    // one.
    [[deprecated(
        "MessageDialog property is obsolete. Use "
        "Core.GetService<IUIService>()?.GetWindow<IMessageDialogWindow>() instead.")]] virtual Ref<IMessageDialogWindow>
    MessageDialogWindow() const = 0;
    [[deprecated("ActivityWindow property is obsolete. Use "
                 "Core.GetService<IUIService>()?.GetWindow<IActivityWindow>() instead.")]] virtual Ref<IActivityWindow>
    ActivityWindow() const = 0;
};
#pragma GCC diagnostic pop
} // namespace PredefinedWindows

// The namespace's former name.
namespace DefinedWindows {
// clang-format off
class [[deprecated("Use PredefinedWindows::IPredefinedWindows.")]] IDefinedWindows
    : public PredefinedWindows::IPredefinedWindows {};
// A derived class and not an alias: a window that implements only the PredefinedWindows interface
// does not convert to this one.
class [[deprecated("Use PredefinedWindows::ILoadingWindow.")]] ILoadingWindow
    : public virtual PredefinedWindows::ILoadingWindow {};
class [[deprecated("Use PredefinedWindows::IMessageDialogWindow.")]] IMessageDialog
    : public virtual PredefinedWindows::IMessageDialogWindow {};
// clang-format on
} // namespace DefinedWindows

} // namespace Halvern::UI
