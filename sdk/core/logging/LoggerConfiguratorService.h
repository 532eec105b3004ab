#pragma once

#include "sdk/core/logging/LoggerContracts.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Logging {

class ILoggerConfiguratorService : public virtual IAsyncCoreService {
public:
    /// None in the editor.
    virtual FilteredLogger::OutputConfigPtr LoggerOutputConfig() const = 0;
};

class ILoggerConfiguratorModule : public virtual ILoggerConfiguratorService {};

} // namespace Halvern::Logging

namespace Halvern::FilteredLoggerConfigurator {

/// Gives the logger its node of the SDK configuration, and again whenever a patch changes it.
class LoggerConfiguratorOutputLoader : public base::Tracked, public FilteredLogger::ILoggerOutputConfigLoader {
public:
    bool AutogenerateCategories() const override;
    FilteredLogger::OutputConfigPtr Load() override;

private:
    void OnNodeUpdated();
};

class LoggerConfiguratorService : public AsyncCoreService, public Logging::ILoggerConfiguratorModule {
public:
    FilteredLogger::OutputConfigPtr LoggerOutputConfig() const override;

private:
    void OnInitialize(Callback<bool> finished) override { finished(true); }
    void OnDeinitialize(Callback<> finished) override { finished(); }
};

} // namespace Halvern::FilteredLoggerConfigurator
