#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::Initialization {

/// Patches the configuration from a remote source. The core creates the configured one before any service.
class IRemoteConfigHandler {
public:
    virtual ~IRemoteConfigHandler() = default;
    /// Whether the services can wait for its patch.
    virtual bool IsAwaitable() const = 0;
    /// The callback is empty unless the core waits.
    virtual void Initialize(Callback<> configDownloaded) = 0;
    virtual void Deinitialize(Callback<> finished) = 0;
};

} // namespace Halvern::Initialization
