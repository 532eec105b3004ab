#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern {

/// Flags. A message passes a filter when the two share a bit.
enum class Severity { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };

constexpr Severity EverySeverityBit = Severity(0x7FFF'FFFF);

constexpr Severity operator|(Severity a, Severity b) {
    return Severity(int(a) | int(b));
}

constexpr bool Passes(Severity severity, Severity filter) {
    return (int(severity) & int(filter)) != 0;
}

/// The object that a line is about, or none.
using LogContext = Ref<engine::SceneObject>;

} // namespace Halvern

namespace Halvern::FilteredLogger {

/// What an output lets through from one namespace, class or method, named with dots.
struct CategoryConfig {
    static void Describe(base::TypeBuilder<CategoryConfig>& type);

    static Severity EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError) {
        return Severity(int(logInfo) | int(logWarning) << 1 | int(logError) << 2);
    }
    static Severity EvaluateSeverityFilter(const std::array<bool, 3>& states) {
        return EvaluateSeverityFilter(states[0], states[1], states[2]);
    }

    std::string category;
    Severity logTypeFilter = EverySeverityBit;
    std::uint32_t minimumPriority = 0;
    bool readOnlyCategory = false;
};

/// Is called on whichever thread logs.
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;
    virtual void Log(const NullableText& message, std::uint32_t priority, Severity severity, LogContext context) = 0;
};

class ILoggerOutputConfig {
public:
    virtual ~ILoggerOutputConfig() = default;
    virtual std::vector<CategoryConfig> Categories() const = 0;
    virtual Severity TypeFilter() const = 0;
    /// The ILoggerOutput class to write to.
    virtual const Type* OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;
};

using OutputConfigPtr = std::shared_ptr<ILoggerOutputConfig>;

/// Every registered class with this interface is asked for a configuration when the logger is created.
class ILoggerOutputConfigLoader {
public:
    virtual ~ILoggerOutputConfigLoader() = default;
    virtual bool AutogenerateCategories() const = 0;
    virtual OutputConfigPtr Load() = 0;

    /// The new configuration, then the old one.
    Event<OutputConfigPtr, OutputConfigPtr> LoggerOutputConfigChangedFrom;
};

} // namespace Halvern::FilteredLogger
