#pragma once

#include "base/Version.h"
#include "engine/scene/Vocabulary.h"

#include <string>

namespace engine {

/// The running program as components see it. The host keeps it up to date.
class Application {
public:
    /// Of this engine layer, as the app's information panels show it. It comes with the program and has its version.
    static std::string_view Version() { return base::ProgramVersion(); }

    /// In pixels.
    static int ScreenWidth();
    static int ScreenHeight();
    static float ScreenAspect() { return float(ScreenWidth()) / float(ScreenHeight()); }
    static void SetScreenSize(int width, int height);

    /// Frames a second that the host does not exceed; 0 or less for no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Whether the program runs without a window, as tests and scripted runs do. The desktop window clears it.
    static bool IsBatchMode();
    static void SetBatchMode(bool value);

    static bool HasFocus();
    /// Tells every active component, as focus and as pause, when this is a change.
    static void SetFocus(bool focused);

    /// Hands a web or mail address to whatever the device opens it with.
    static void OpenUrl(const std::string& url);
    static Event<const std::string&>& UrlOpened();

    /// What the program last copied.
    static const std::string& Clipboard();
    static void SetClipboard(const std::string& text);
    static Event<const std::string&>& Copied();

    /// Asks the host to end the program after this frame.
    static void Quit();
    static bool IsQuitting();
};

} // namespace engine
