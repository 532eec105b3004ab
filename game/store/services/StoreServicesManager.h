#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/SaveRecords.h"
#include "game/store/services/StoreService.h"

namespace game {

/// Runs the store services, and ends the timed ones by the day clock.
class StoreServicesManager : public Singleton<StoreServicesManager> {
public:
    static void Describe(base::TypeBuilder<StoreServicesManager>& type);

    Event<const std::shared_ptr<StoreService>&> ServiceDidStarted;
    Event<const std::shared_ptr<StoreService>&> ServiceDidStopped;

    /// Starts the saved services again.
    void Init();

    const std::vector<std::shared_ptr<StoreService>>& Services() const { return services; }
    /// None for an unknown id.
    std::shared_ptr<StoreService> GetByID(std::string_view id) const;
    bool IsServiceActive(const StoreService& service) const { return FindRecord(service) != nullptr; }
    bool CanRunService(const StoreService& service) const { return !IsServiceActive(service) && service.CanRun(); }
    /// Paying is up to the caller.
    void RunService(const std::shared_ptr<StoreService>& service);
    /// Zero, with an error line, for a service that is not running.
    GameTimeSpan GetServiceTimeLeft(const StoreService& service) const;

    /// Fire protection that runs already counts for a quest drawn later.
    void HandleServicesForQuests();

    void OnStarted() override;

private:
    void OnUpdate() override;
    const ActiveStoreServiceRecord* FindRecord(const StoreService& service) const;
    void Resume(std::size_t index);
    void Start(const std::shared_ptr<StoreService>& service);
    void Stop(const std::shared_ptr<StoreService>& service);
    void Forget(std::size_t index);

    std::vector<std::shared_ptr<StoreService>> services;

    Records<ActiveStoreServiceRecord> activeStoreServices;
};

} // namespace game
