#pragma once

#include "sdk/core/Exceptions.h"

namespace Halvern {

/// Counts the reasons why something is blocked. It is not a lock between threads.
class Semaphore {
public:
    int Value() const { return value; }
    bool IsLocked() const { return value != 0; }
    bool IsUnlocked() const { return value == 0; }

    void Raise() {
        if (value++ == 0)
            Locked();
    }
    /// Releasing more than was raised goes to Exceptions::Throw.
    void Release() {
        if (value == 0)
            Exceptions::Throw(base::Error("Semaphore exception: Value is 0 when trying to release"));
        else if (--value == 0)
            Unlocked();
    }

    Event<> Locked;
    Event<> Unlocked;

private:
    int value = 0;
};

} // namespace Halvern
