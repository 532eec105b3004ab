#include "standins/device/Plugin.h"

#include "base/Clock.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "base/text/Numbers.h"

#include <thread>

namespace standins {
namespace {

std::string Show(const JavaValue& value) {
    if (value.IsNull())
        return "null";
    if (value.Is<bool>())
        return value.AsBool() ? "true" : "false";
    if (value.Is<int>() || value.Is<std::int64_t>())
        return base::ToText(value.AsLong());
    // A float is narrowed again before it is printed, since 0.1f widened to a double would show as
    // 0.10000000149011612.
    if (value.Is<float>() || value.Is<double>())
        return value.Is<float>() ? base::ToText(float(value.AsDouble())) : base::ToText(value.AsDouble());
    // An object must define `toString` to be recorded, as the bundles below do.
    return value.Is<JavaObjectPtr>() ? value.AsObject()->Call("toString").AsText() : value.AsText();
}

JavaObjectPtr MakeBundle(const JavaArguments&) {
    // Shared by the put methods and `toString`, and separate for each bundle. Entries keep the
    // order of the calls and are not merged: putting a=1 and then a=2 shows as "{a=1 a=2}".
    const auto entries = std::make_shared<std::vector<std::string>>();
    const JavaObjectPtr bundle = JavaObject::Make();
    for (const char* put : {"put", "putString", "putInt", "putLong", "putFloat", "putDouble", "putBoolean"})
        bundle->Define(put, [entries](const JavaArguments& pair) {
            entries->push_back(Show(pair.at(0)) + "=" + Show(pair.at(1)));
        });
    bundle->Define("toString",
                   [entries](const JavaArguments&) { return fmt::format("{{{}}}", fmt::join(*entries, " ")); });
    return bundle;
}

} // namespace

void AnswerLater(JavaObjectPtr listener, std::string method, JavaArguments arguments) {
    // The frame waits for the thread, so that the answer arrives at the same moment in every run.
    base::PostToMainThread(
        [=] { std::jthread([&] { base::CallAndLog([&] { listener->Invoke(method, arguments); }); }); });
}

JavaObject& DefineSingleton(const std::string& className) {
    const JavaObjectPtr instance = JavaObject::Make();
    Bridge::DefineClass(className).Define("getInstance", [instance](const JavaArguments&) { return instance; });
    return *instance;
}

void DefineRecorded(JavaObject& object, const DeviceRecord& record, std::initializer_list<const char*> methods) {
    for (const char* method : methods) {
        // Only the pointer to the name is kept, so the names must outlive the object, as string
        // literals do. A call of logEvent with "start" and 3 is written as "logEvent start 3".
        object.Define(method, [record, method](const JavaArguments& arguments) {
            std::string line = method;
            for (const JavaValue& argument : arguments)
                line += " " + Show(argument);
            record.Write(line);
        });
    }
}

void DefineBundle() {
    for (const char* name : {"android.os.Bundle", "java.util.HashMap"})
        Bridge::DefineClass(name).Define(Bridge::Constructor, MakeBundle);
}

JavaObject& Activity() {
    try {
        // Throws while no activity is set; the first caller then makes one, and later callers add
        // their methods to that same object.
        return *Bridge::CurrentActivity();
    } catch (const platform::JavaError&) {
        // The class field holds the activity, so it outlives this call.
        const JavaObjectPtr activity = JavaObject::Make();
        Bridge::DefineClass(Bridge::PlayerClass).Set("currentActivity", activity);
        return *activity;
    }
}

std::string InstallId(const std::string& purpose) {
    const DeviceRecord ids("ids");
    for (const std::string& line : ids.Lines()) {
        // The 33 is the space and the 32 digits. For "push-token", 10 characters long, a line must
        // have 43, and the id starts at position 11. A line of another length is passed over, and
        // the first that fits wins.
        if (line.starts_with(purpose + " ") && line.size() == purpose.size() + 33)
            return line.substr(purpose.size() + 1);
    }
    // The purpose is part of the digest, so two purposes asked for at the same tick still get
    // different ids.
    std::string id = base::Md5(purpose + base::ToText(base::Clock::UtcTicks()));
    ids.Write(purpose + " " + id);
    return id;
}

} // namespace standins
