#pragma once

#include "sdk/core/logging/LoggerContracts.h"

namespace Halvern::FilteredLogger {

/// Writes to standard output.
class ConsoleOutput : public ILoggerOutput {
public:
    void Log(const NullableText& message, std::uint32_t priority, Severity severity, LogContext context) override;
};

/// Writes to the engine's log, at the matching level.
class EngineLogOutput : public ILoggerOutput {
public:
    void Log(const NullableText& message, std::uint32_t priority, Severity severity, LogContext context) override;
};

/// What applies until another configuration switches it off: everything, but in the editor none of the SDK's own lines.
class BuiltInOutputConfig : public ILoggerOutputConfig {
public:
    std::vector<CategoryConfig> Categories() const override;
    Severity TypeFilter() const override { return EverySeverityBit; }
    const Type* OutputProviderType() const override;
    bool DisableBuiltInOutput() const override { return false; }
};

class BuiltInOutputConfigLoader : public ILoggerOutputConfigLoader {
public:
    bool AutogenerateCategories() const override { return !config->Categories().empty(); }
    OutputConfigPtr Load() override { return config; }

private:
    OutputConfigPtr config = std::make_shared<BuiltInOutputConfig>();
};

} // namespace Halvern::FilteredLogger
