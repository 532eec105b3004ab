#pragma once

#include <memory>

namespace game {

class WorkerNPC;

/// The job that a hired worker does.
class IWorkerBrain {
public:
    virtual ~IWorkerBrain() = default;

    /// The shift begins.
    virtual void Initialize() = 0;
    /// The shift ends. Tick may bring this about.
    virtual void Shutdown() = 0;
    /// Every frame of the shift.
    virtual void Tick() = 0;
    /// Asks it to go home once the task in hand is done.
    virtual void Dismiss() = 0;
    virtual bool IsDismissed() const = 0;
};

/// A data asset that makes the brain for each new worker.
class WorkerBrainProvider {
public:
    virtual ~WorkerBrainProvider() = default;
    virtual std::unique_ptr<IWorkerBrain> Get(WorkerNPC& worker) const = 0;
};

} // namespace game
