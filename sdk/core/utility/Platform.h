/*
 * Numbers the platforms and gives access to the id that the build recorded.
 */
#pragma once

#include <array>
#include <string>

namespace Halvern {

/// The platform that the build recorded in a resource.
class Platform {
public:
    enum Id {
        // Negative, so that Current() can tell it from a recorded id and try again.
        MissingPlatformFile = -2,
        Unknown = 0,
        iOS,
        tvOS,
        Android,
        Amazon,
        Windows,
        WSAPlayer = Windows,
        // Set explicitly because 6 has no platform. GetPlatformName() uses these values as table
        // positions, so a new id needs its name at the same place.
        macOS = 7,
        WindowsStandalone,
        Linux,
        WebGL,
        SamsungTV,
        Switch,
        DedicatedServer,
    };

    static constexpr char PlatformFileResourcePath[] = "Core/BuildDefines/platformInfo";
    static constexpr std::array AllPlatforms{iOS,   tvOS,  Amazon,    Android, Windows,        macOS, WindowsStandalone,
                                             Linux, WebGL, SamsungTV, Switch,  DedicatedServer};

    static int Current();
    static std::string CurrentPlatformName() { return GetPlatformName(Current()); }
    static std::string GetPlatformName(int platform);
    static int ReadPlatformFile();
    static void ReloadCurrentPlatformFile();
};

} // namespace Halvern
