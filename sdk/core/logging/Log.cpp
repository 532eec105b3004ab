/*
 * Gives the whole process one logger, created on first use by the main thread, and forwards the
 * static Log calls to it. Until it exists, lines go straight to the engine's log and display
 * checks answer yes, while configuring throws. Postponement objects hold creation back by raising
 * a shared counter.
 */
#include "sdk/core/logging/Log.h"

#include "base/ProcessState.h"
#include "sdk/core/logging/BuiltInOutputs.h"
#include "sdk/core/logging/Logger.h"

namespace Halvern {
namespace {

using FilteredLogger::Logger;

struct State {
    std::unique_ptr<Logger> owned;
    std::atomic<Logger*> logger = nullptr;
    std::atomic<int> postponements = 0;
};
base::ProcessState<State> state;

/// Null while creation is postponed, and on other threads until the main thread has created it.
Logger* TheLogger() {
    if (!state->logger && base::IsMainThread() && state->postponements == 0) {
        // Lines logged by Logger's own constructor come back to TheLogger. The raised counter
        // makes it return null then, so they take the fallback in Write instead of creating a
        // second logger.
        const Log::Postponement constructing;
        state->owned = std::make_unique<Logger>();
        // Published last, so that other threads see either null or a finished logger.
        state->logger = state->owned.get();
    }
    return state->logger;
}

// Throws wherever TheLogger gives null, so also on another thread before creation.
Logger& RequireLogger() {
    if (Logger* logger = TheLogger())
        return *logger;
    throw base::InvalidOperationError("The logger cannot be configured while it is being created.");
}

} // namespace

std::string MessageFormat::Fill(const std::vector<base::FormatArgument>& arguments) const {
    try {
        // Without arguments the format is not parsed, so braces in a plain message stay. A format
        // that does not fit its arguments is logged unfilled rather than throwing.
        return arguments.empty() ? std::string(format) : base::Format(format, arguments);
    } catch (const base::FormatError&) {
        return std::string(format);
    }
}

Log::Postponement::Postponement() {
    ++state->postponements;
}

Log::Postponement::~Postponement() {
    --state->postponements;
}

void Log::Write(Severity severity, const LogMessage& message, LogOptions options) {
    if (const Logger* logger = TheLogger())
        logger->Log(message, options.priority, severity, options.context);
    else
        FilteredLogger::EngineLogOutput().Log(message.Text(), options.priority, severity, options.context);
}

bool Log::CanDisplayLog(Severity severity, std::uint32_t priority, LogMessage::Place place) {
    const Logger* logger = TheLogger();
    // Without a logger the answer is yes, because Write still puts the line out.
    return !logger || logger->CanDisplayLog(nullptr, priority, severity, place);
}

bool Log::CanDisplayLog(const FilteredLogger::ILoggerOutputConfig& config, Severity severity, std::uint32_t priority,
                        LogMessage::Place place) {
    const Logger* logger = TheLogger();
    return !logger || logger->CanDisplayLog(&config, priority, severity, place);
}

bool Log::IsCreated() {
    // Asking can itself create the logger when the main thread asks and nothing postpones it.
    return TheLogger() != nullptr;
}

bool Log::AutogenerateCategories() {
    return RequireLogger().AutogenerateCategories();
}

void Log::SetAutogenerateCategories(bool value) {
    RequireLogger().SetAutogenerateCategories(value);
}

void Log::AddConfig(const FilteredLogger::OutputConfigPtr& config) {
    RequireLogger().AddConfig(config);
}

void Log::RemoveConfig(const FilteredLogger::OutputConfigPtr& config) {
    RequireLogger().RemoveConfig(config);
}

} // namespace Halvern
