#pragma once

#include "sdk/core/logging/LogMessage.h"
#include "sdk/core/logging/LoggerContracts.h"

namespace Halvern {

/// How a line ranks within its category, and what it is about.
struct LogOptions {
    LogOptions() = default;
    LogOptions(std::integral auto priority, LogContext context = {}) : priority(priority), context(context) {}
    LogOptions(LogContext context) : context(context) {}

    std::uint32_t priority = 0;
    LogContext context;
};

/// The SDK's log. Any thread may write. Nothing is built or formatted unless an output accepts the line.
///
///     Log::Warning("No ad is ready.");
///     Log::InfoFormat("Loaded {0} in {1:F2} s", name, seconds);
///     Log::Info([&] { return Describe(queue); });
class Log {
public:
    /// While one exists and there is no logger yet, none is created and lines go straight to the engine's log.
    /// The logger reads its filters from the configuration, so whatever loads that must hold one.
    class Postponement {
    public:
        Postponement();
        Postponement(const Postponement&) = delete;
        ~Postponement();
    };

    static void Info(const LogMessage& message, LogOptions options = {}) { Write(Severity::Info, message, options); }
    static void Warning(const LogMessage& message, LogOptions options = {}) {
        Write(Severity::Warning, message, options);
    }
    static void Error(const LogMessage& message, LogOptions options = {}) { Write(Severity::Error, message, options); }

    static void InfoFormat(const MessageFormat& format, const auto&... arguments) { Info(format.With(arguments...)); }
    static void WarningFormat(const MessageFormat& format, const auto&... arguments) {
        Warning(format.With(arguments...));
    }
    static void ErrorFormat(const MessageFormat& format, const auto&... arguments) { Error(format.With(arguments...)); }

    static void InfoFormat(LogOptions options, const MessageFormat& format, const auto&... arguments) {
        Info(format.With(arguments...), options);
    }
    static void WarningFormat(LogOptions options, const MessageFormat& format, const auto&... arguments) {
        Warning(format.With(arguments...), options);
    }
    static void ErrorFormat(LogOptions options, const MessageFormat& format, const auto&... arguments) {
        Error(format.With(arguments...), options);
    }

    static void Write(Severity severity, const LogMessage& message, LogOptions options = {});

    /// Whether the default output would accept such a line from the caller.
    static bool CanDisplayLog(Severity severity, std::uint32_t priority = 0,
                              LogMessage::Place place = LogMessage::Place::current());
    /// The same for the output of that configuration; true when the logger does not hold it.
    static bool CanDisplayLog(const FilteredLogger::ILoggerOutputConfig& config, Severity severity,
                              std::uint32_t priority = 0, LogMessage::Place place = LogMessage::Place::current());

    // Main thread only.

    /// Creates the logger unless that is postponed.
    static bool IsCreated();
    static bool AutogenerateCategories();
    static void SetAutogenerateCategories(bool value);
    static void AddConfig(const FilteredLogger::OutputConfigPtr& config);
    static void RemoveConfig(const FilteredLogger::OutputConfigPtr& config);
};

} // namespace Halvern
