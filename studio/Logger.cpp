/*
 * Passes messages to the engine's log behind LoggerPrefix, each kind only while its switch in the
 * one shared Logger is on; a message held back is dropped.
 */
#include "studio/Logger.h"

#include "base/Log.h"
#include "base/ProcessState.h"
#include "studio/MosselSettings.h"

namespace mossel::Utils {
namespace {
base::ProcessState<Logger> switches;
}

Logger& Logger::Switches() {
    return *switches;
}

void Logger::Info(std::string_view message) {
    if (switches->EnableInfos)
        base::LogInfo("{} {}", MosselSettings::LoggerPrefix, message);
}

void Logger::Error(std::string_view message) {
    if (switches->EnableErrors)
        base::LogError("{} {}", MosselSettings::LoggerPrefix, message);
}

} // namespace mossel::Utils
