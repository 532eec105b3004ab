#include "sdk/services/firebase/FirebaseCrashlyticsFoldout.h"

#include "platform/bridge/Bridge.h"
#include "sdk/core/logging/Log.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::Firebase {

void FirebaseCrashlyticsFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    // Handed to the main thread's handler as if it had escaped there: the crash reporter sits in that handler and
    // records it before the app ends.
    TesterGUI::ElementFactoryExtensions::AddButton(factory, "Crash", [] {
        using platform::Bridge;
        Log::Info("FirebaseCrashlyticsFoldout :: CrashTest");
        const platform::JavaObjectPtr exception = Bridge::New("java.lang.Exception", "This is a test crash, ignore.");
        const platform::JavaObjectPtr thread =
            Bridge::Class("android.os.Looper")->Call("getMainLooper").AsObject()->Call("getThread").AsObject();
        thread->Call("getUncaughtExceptionHandler").AsObject()->Call("uncaughtException", thread, exception);
    });
}

} // namespace Halvern::Firebase
