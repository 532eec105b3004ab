#pragma once

#include "sdk/core/logging/LogMessage.h"
#include "sdk/core/logging/LoggerContracts.h"

namespace Halvern::FilteredLogger {

/// Hands each line to the outputs whose filter accepts it. Any thread may log; only the main thread configures.
class Logger : public base::Tracked {
public:
    /// Asks every registered loader for its configuration.
    Logger();

    void Log(const LogMessage& message, std::uint32_t priority, Severity severity, LogContext context) const;
    /// Without a configuration it asks the default output.
    bool CanDisplayLog(const ILoggerOutputConfig* config, std::uint32_t priority, Severity severity,
                       LogMessage::Place place) const;

    void AddConfig(const OutputConfigPtr& config);
    void RemoveConfig(const OutputConfigPtr& config);

    /// Whether a line's categories are derived from the function that logs it. Without them no rule applies.
    bool AutogenerateCategories() const { return autogenerateCategories; }
    void SetAutogenerateCategories(bool value) { autogenerateCategories = value; }

private:
    /// A copy of the filter, so that other threads never read a node while a patch changes it.
    struct OutputConfiguration {
        OutputConfigPtr config;
        std::shared_ptr<ILoggerOutput> output;
        const Type* outputType;
        Severity typeFilter;
        bool disablesBuiltIn;
        std::vector<CategoryConfig> sortedCategories; ///< Most specific first.
    };
    using Outputs = std::vector<OutputConfiguration>;

    bool Accepts(const OutputConfiguration& output, std::uint32_t priority, Severity severity, LogMessage::Place place,
                 std::string& caller) const;
    std::shared_ptr<ILoggerOutput> OutputFor(const Type* type) const;
    void Publish(Outputs list);
    void OnConfigChanged(OutputConfigPtr current, OutputConfigPtr previous);
    void AskLoadersAboutCategories();

    std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders;
    std::shared_ptr<const Outputs> outputs = std::make_shared<Outputs>();
    std::optional<OutputConfiguration> builtIn;
    std::atomic<bool> autogenerateCategories = false;
};

} // namespace Halvern::FilteredLogger
