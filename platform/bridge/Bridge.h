#pragma once

#include "platform/bridge/JavaObject.h"

namespace platform {

/// The way to the phone's plug-ins, by class and method name. What is behind it defines the classes at start-up.
class Bridge {
public:
    /// The method of a class that New calls.
    static constexpr char Constructor[] = "<init>";
    /// The engine's own class on the device. Its static field "currentActivity" is the running activity, whose
    /// getPackageManager() answers getLaunchIntentForPackage(package) with null for an app that is not installed.
    static constexpr char PlayerClass[] = "com.halvern.engine.GamePlayer";

    /// The class's static members. Throws JavaError when there is no such class.
    static JavaObjectPtr Class(const std::string& name);
    /// The running activity, from the player class; null when it has none.
    static JavaObjectPtr CurrentActivity() { return Class(PlayerClass)->Get("currentActivity").AsObject(); }

    template <class... Argument>
    static JavaObjectPtr New(const std::string& className, Argument&&... arguments) {
        return Class(className)->Call(Constructor, std::forward<Argument>(arguments)...).AsObject();
    }

    // For the plug-ins' side.

    /// An empty class to fill in. It takes the place of an earlier one of that name.
    static JavaObject& DefineClass(const std::string& name);
    /// Calls a described method with one text on the components of the scene object of that name, in the next frame.
    /// Any thread may send.
    static void SendMessage(std::string objectName, std::string method, std::string text);
};

} // namespace platform
