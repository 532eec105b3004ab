#pragma once

#include "base/Event.h"
#include "platform/Installed.h"

#include <string>

namespace platform {

/// The player's texts by key in the cloud. Changes stay on the device until the next synchronisation.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;

    /// Raised on the main thread after every synchronisation, with whether it succeeded.
    base::Event<bool> SynchronizeComplete;

    virtual bool IsAvailable() const = 0;
    /// Empty when nobody is signed in.
    virtual std::string UserId() const = 0;

    /// Empty when there is none.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string text) = 0;
    virtual void RemoveKey(std::string_view key) = 0;

    /// Always answers, in a later frame.
    virtual void Synchronize(base::Callback<bool> done) = 0;
};

} // namespace platform
