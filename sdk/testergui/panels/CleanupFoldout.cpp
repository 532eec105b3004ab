/*
 * Offers destructive actions for testing: wiping files or preferences, crashing, quitting and
 * restarting the SDK. The first four ask for confirmation, while the restart runs on a plain
 * press. Handlers that report a result hold the factory by reference, so it must live as long as
 * their buttons.
 */
#include "sdk/testergui/panels/CleanupFoldout.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/Core.h"
#include "sdk/core/utility/Application.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

#include <filesystem>

namespace Halvern::TesterGUI {

namespace {

void CrashTest(IElementFactory& factory) {
    factory.LogResult("Starting crash test (Android only)");
    using platform::Bridge;
    const platform::JavaObjectPtr message =
        Bridge::New("java.lang.String", std::string("This is a test crash, ignore."));
    const platform::JavaObjectPtr exception = Bridge::New("java.lang.Exception", message);
    // Looper.getMainLooper().getThread() yields the app's main thread whichever thread runs this
    // code.
    const platform::JavaObjectPtr mainThread =
        Bridge::Class("android.os.Looper")->Call("getMainLooper").AsObject()->Call("getThread").AsObject();
    // Hands the exception to the thread's handler directly instead of throwing it, so it arrives
    // where an uncaught Java exception would. The handler expects the thread first, then the
    // exception.
    mainThread->Call("getUncaughtExceptionHandler").AsObject()->Call("uncaughtException", mainThread, exception);
}

} // namespace

void CleanupFoldout::FillContent(IElementFactory& factory) {
    using Add = ElementFactoryExtensions;
    const std::string path = Engine::Application::PersistentDataPath();
    Add::AddLabel(factory, path);
    Add::AddConfirmation(factory, "Clear Persistent Data Path",
                         {this, [&factory, path] {
                              // Logged before the removal, so the line appears even when that
                              // fails.
                              factory.LogResult("std::filesystem::remove_all(" + path + ")");
                              // With an error code remove_all reports failure here instead of
                              // throwing out of the button handler. It deletes the folder itself
                              // as well as its contents.
                              std::error_code error;
                              // Links inside are removed, never followed.
                              std::filesystem::remove_all(path, error);
                              if (error)
                                  base::LogError("Could not delete {}: {}", path, error.message());
                          }});
    Add::AddConfirmation(factory, "Clear Preferences", {this, [&factory] {
                                                            engine::Preferences::DeleteAll();
                                                            // Must follow DeleteAll, so that what gets saved is
                                                            // the emptied state.
                                                            engine::Preferences::Save();
                                                            factory.LogResult("Preferences::DeleteAll() peformed");
                                                        }});
    Add::AddConfirmation(factory, "CrashTest", {this, [&factory] { CrashTest(factory); }});
    Add::AddConfirmation(factory, "Quit", {this, [] { engine::Application::Quit(); }});
    Add::AddButton(factory, "Core Reinit", {this, [] { ReinitializeCore(); }});
}

// Initialize is handed to Deinitialize as a callback, so the start does not rely on the stop being
// finished when the call returns. The posted work captures nothing, because the panel may no
// longer exist by then.
void CleanupFoldout::ReinitializeCore() {
    base::LogInfo("Re-initializing Core");
    // Stopping the SDK destroys the tester GUI with this panel and the button being pressed, so it waits until the
    // press has been handled.
    base::PostToMainThread([] { Core::Deinitialize([] { Core::Initialize(); }); });
}

} // namespace Halvern::TesterGUI
