/*
 * Declares an abstract plugins service that gives access to downloaded parameters and to event
 * tracking, and signals its own progress through events.
 */
#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Plugins {

class IConfig {
public:
    virtual ~IConfig() = default;
    virtual std::string GetParameter(const std::string& key, const std::string& defaultValue) const = 0;

    Event<> NewConfigDownloaded;
};

class ITracking {
public:
    virtual ~ITracking() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
};

class IPluginsService : public virtual ICoreService {
public:
    virtual IConfig& Config() = 0;
    virtual ITracking& Tracking() = 0;

    Event<> Initialized;
    // These two are events in spite of their names: raising one only tells the listeners, which
    // must act on touches themselves.
    Event<> DisableAllTouches;
    Event<> EnableAllTouches;
};

class IPluginsModule : public virtual IPluginsService {};

} // namespace Halvern::Plugins
