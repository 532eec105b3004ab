#pragma once

#include "base/Event.h"
#include "base/Version.h"
#include "base/math/Bounds.h"
#include "engine/localisation/NumberFormat.h"

#include <string>

namespace platform {

/// How the program was built and started. It decides how much the SDK logs and which tools are offered.
enum class RunKind { Release, Development, Editor };

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the phone tells about itself and about this app. The host fills it in before the scene loads.
struct Device {
    static Device& Current();

    ScreenOrientation Orientation() const;
    /// The part of the screen that no notch covers, in pixels with y up.
    base::Rect SafeArea() const;

    /// Asks the device to show an address in its browser or store. The address may come from a server.
    base::Event<const std::string&> OpenUrl;

    RunKind runKind = RunKind::Release;
    std::string productName = "Supermarket";
    std::string companyName = "PVL Games";
    std::string applicationId = "com.pvl.supermarket";
    std::string applicationVersion{base::ProgramVersion()};
    std::string installerId = "com.android.vending"; ///< The store that installed the app.
    std::string packagePath = "/data/app/com.pvl.supermarket/base.apk";

    std::string model = "Desktop";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string language = "en"; ///< ISO 639.
    std::string country = "US";  ///< ISO 3166.
    /// How the phone's settings write numbers for people, which is how the game shows amounts.
    engine::NumberFormat numberFormat;
    float notchWidth = 0; ///< Pixels at the left edge.
    float xdpi = 400;
    float ydpi = 400;
    bool isOnline = true;
    /// Whether the phone says that it has a connection. Requests may get through or fail either way.
    bool isReachable = true;
};

} // namespace platform
