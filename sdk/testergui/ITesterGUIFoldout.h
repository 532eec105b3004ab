#pragma once

#include <string>

namespace Halvern::TesterGUI {

class IElementFactory;

/// A tool panel of the tester GUI. A public class with a constructor without arguments, registered as implementing
/// this interface: the GUI finds it, creates it once at its first showing and fills it on every showing.
class ITesterGUIFoldout {
public:
    virtual ~ITesterGUIFoldout() = default;
    /// The section's title, and the key under which the last opened panel is remembered.
    virtual std::string Name() const = 0;
    /// Adds the panel's rows, through a new factory whose content is the panel's section.
    virtual void FillContent(IElementFactory& factory) = 0;
};

/// A panel that wants to hear of the tester GUI service's start and end.
class IStartOnTesterGUIServiceInitialize {
public:
    virtual ~IStartOnTesterGUIServiceInitialize() = default;
    /// Right after the panel is created.
    virtual void OnInitialize() = 0;
    /// When the tester GUI service deinitialises.
    virtual void OnDeinitialize() = 0;
};

/// Registered on a panel type: whether it is created when the configuration does not name it.
struct DefaultVisibilityAttribute {
    bool enabledByDefault = true;
};

} // namespace Halvern::TesterGUI
