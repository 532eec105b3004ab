/*
 * Defines a class on the Java bridge whose three calls open no store. They share one handler,
 * which writes the call to the record and the log and then has a main-thread task show its target
 * on a sheet.
 */
#include "standins/store/StoreStandIn.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "standins/device/Plugin.h"

namespace standins {
namespace {

// Where a phone would switch to the store app, the game shows this sheet over itself.
void ShowStoreSheet(const std::string& what) {
    const auto sheet = engine::Template("templates/device/StoreSheet").Instantiate<engine::View>();
    engine::SceneObject& object = sheet->Object();
    // Without this a change of scene would take the open sheet away.
    object.KeepAcrossScenes();
    engine::Named<engine::Label>(object, "address")->SetText(what);
    engine::Named<engine::Button>(object, "close")->Clicked += [sheet] {
        // The sheet is destroyed once it is hidden and not at the click, so hiding can run to its
        // end. The handler is added before Hide() so that it cannot miss the event.
        sheet->Hidden += [sheet] { sheet->Object().Destroy(); };
        sheet->Hide();
    };
    sheet->Show();
}

} // namespace

void InstallStore() {
    JavaObject& store = Bridge::DefineClass("com.quenmark.crosspromotion.Store");
    const auto opened = [record = DeviceRecord("store")](std::string call, const JavaArguments& arguments) {
        std::string line = call;
        for (const JavaValue& argument : arguments)
            line += " " + (argument.Is<bool>() ? std::string(argument.AsBool() ? "true" : "false") : argument.AsText());
        record.Write(line);
        base::LogInfo("The store would open: {}", line);
        // OpenAppDirectly has the app as its first argument, while the other two calls have the
        // address to show as their second. With fewer arguments at() throws.
        const std::string shown =
            call == "OpenAppDirectly" ? "Open the app " + arguments.at(0).AsText() : arguments.at(1).AsText();
        // The text is captured by value, because `arguments` is only a reference and the task runs
        // after the call.
        base::PostToMainThread([shown] { ShowStoreSheet(shown); });
    };
    for (const char* call : {"Open", "OpenDeeplinkWithIntent", "OpenAppDirectly"})
        store.Define(call, [opened, call](const JavaArguments& arguments) { opened(call, arguments); });
}

} // namespace standins
