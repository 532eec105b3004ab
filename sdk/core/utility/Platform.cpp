/*
 * Reads the platform id from a text resource, caches it for the process and turns ids into names.
 */
#include "sdk/core/utility/Platform.h"

#include "base/ProcessState.h"
#include "base/text/Numbers.h"
#include "engine/scene/Resources.h"

namespace Halvern {
namespace {

base::ProcessState<std::optional<int>> current;

} // namespace

int Platform::Current() {
    // No value yet counts as -1. A missing file leaves -2, so the next call looks again, while
    // unreadable content gives 0 and stays cached.
    if (current->value_or(-1) < 0)
        ReloadCurrentPlatformFile();
    return **current;
}

std::string Platform::GetPlatformName(int platform) {
    // Indexed by Id, with a filler at 6. Ids outside the table, such as -2 or 14, take entry 0.
    constexpr const char* Names[] = {
        "Unknown",           "iOS",   "tvOS",  "Android",   "Amazon",          "WSAPlayer",       "Unknown", "macOS",
        "WindowsStandalone", "Linux", "WebGL", "SamsungTV", "Nintendo Switch", "Dedicated Server"};
    return Names[platform >= 0 && platform < int(std::size(Names)) ? platform : 0];
}

int Platform::ReadPlatformFile() {
    const std::string file = std::string(PlatformFileResourcePath) + ".txt";
    if (engine::Resources::Find(file).empty())
        return MissingPlatformFile;
    return base::ParseInt(engine::Resources::LoadBytes(file)).value_or(Unknown);
}

void Platform::ReloadCurrentPlatformFile() {
    *current = ReadPlatformFile();
}

} // namespace Halvern
