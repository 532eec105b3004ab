#include "standins/store/StoreStandIn.h"

#include "base/Log.h"
#include "standins/device/Plugin.h"

namespace standins {

void InstallStore() {
    JavaObject& store = Bridge::DefineClass("com.quenmark.crosspromotion.Store");
    const auto opened = [record = DeviceRecord("store")](std::string call, const JavaArguments& arguments) {
        std::string line = call;
        for (const JavaValue& argument : arguments)
            line += " " + (argument.Is<bool>() ? std::string(argument.AsBool() ? "true" : "false") : argument.AsText());
        record.Write(line);
        base::LogInfo("The store would open: {}", line);
    };
    for (const char* call : {"Open", "OpenDeeplinkWithIntent", "OpenAppDirectly"})
        store.Define(call, [opened, call](const JavaArguments& arguments) { opened(call, arguments); });
}

} // namespace standins
