/*
 * Keeps the list of running services in step with the game clock and the save. RunService adds a
 * record for a service that lasts, Init takes the records up again after loading, and OnUpdate
 * drops those whose time is over. Start and Stop pair the service's own work with the matching
 * event, while Forget removes a record and saves the list. Init compares end times with the clock,
 * so the clock must hold the loaded time before it is called.
 */
#include "game/store/services/StoreServicesManager.h"

#include "game/core/clock/GameTimeManager.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/services/ServiceKinds.h"

namespace game {
namespace {

TimeSpan Now() {
    return GameTimeManager::Instance()->Now().AsTimeSpan();
}

// The end itself counts as expired. A permanent service never expires, although its record carries
// an end time too.
bool HasExpired(const StoreService& service, const ActiveStoreServiceRecord& record) {
    return service.ServiceType() == StoreServiceType::TimeBasedService && Now() >= record.End.AsTimeSpan();
}

} // namespace

void StoreServicesManager::Describe(TypeBuilder<StoreServicesManager>& type) {
    type.Field("services", &StoreServicesManager::services);
}

void StoreServicesManager::OnStarted() {
    QuestsManager::Instance()->OnDrawNewQuestsAction += {this, &StoreServicesManager::HandleServicesForQuests};
}

void StoreServicesManager::Init() {
    activeStoreServices = DataSaver::Instance()->LoadActiveStoreServices();
    // Goes backwards because Resume may erase the entry it is given. If index 1 of three goes, the
    // old index 2 moves down to 1, but it has been handled already and the loop goes on with 0.
    for (std::size_t index = activeStoreServices.size(); index-- > 0;)
        Resume(index);
}

void StoreServicesManager::Resume(std::size_t index) {
    // A copy of the shared pointer, which keeps the record alive after Forget takes it off the
    // list.
    const auto record = activeStoreServices[index];
    const auto service = GetByID(record->ServiceID);
    if (!service) {
        LogError("Couldn't find service with id: {}. Removing entry from active store services", record->ServiceID);
        Forget(index);
    } else if (service->ServiceType() == StoreServiceType::Instant) {
        LogError("Service with id: {} is not set as TimeBasedService or Permanent. Removing entry from active store "
                 "services",
                 record->ServiceID);
        // RunService never records an instant service, so such an entry does not fit the service's
        // present type.
        Forget(index);
    } else if (HasExpired(*service, *record)) {
        // It was never started in this run, so there is nothing to undo.
        Forget(index);
        ServiceDidStopped(service);
    } else {
        // The record stays as it was, so a timed service keeps its first end time instead of
        // beginning a new term.
        Start(service);
    }
}

void StoreServicesManager::OnUpdate() {
    for (std::size_t index = activeStoreServices.size(); index-- > 0;) {
        const auto record = activeStoreServices[index];
        const auto service = GetByID(record->ServiceID);
        if (!service) {
            LogError("Service doesnt exists! ID: {}", record->ServiceID);
            Forget(index);
        } else if (HasExpired(*service, *record)) {
            // Forgotten before it is stopped, so listeners to ServiceDidStopped find the service
            // inactive already.
            Forget(index);
            Stop(service);
        }
    }
}

std::shared_ptr<StoreService> StoreServicesManager::GetByID(std::string_view id) const {
    const auto found = std::ranges::find(services, id, &StoreService::ServiceID);
    return found != services.end() ? *found : nullptr;
}

// The pointer is borrowed from the list, so don't keep it past a Forget.
const ActiveStoreServiceRecord* StoreServicesManager::FindRecord(const StoreService& service) const {
    const auto found =
        std::ranges::find(activeStoreServices, service.ServiceID(), &ActiveStoreServiceRecord::ServiceID);
    return found != activeStoreServices.end() ? found->get() : nullptr;
}

// A refusal gives no sign and raises no event, so a caller that charges for the service should ask
// CanRunService first.
void StoreServicesManager::RunService(const std::shared_ptr<StoreService>& service) {
    if (!CanRunService(*service))
        return;
    // Both events are raised in this one call, and with no record the service never counts as
    // active.
    if (service->ServiceType() == StoreServiceType::Instant) {
        Start(service);
        Stop(service);
        return;
    }

    const GameTimeSpan end(Now() + service->TimeBasedServiceDuration().AsTimeSpan());
    // Recorded before the start, so listeners to ServiceDidStarted already see the service as
    // active.
    activeStoreServices.push_back(std::make_shared<ActiveStoreServiceRecord>(
        ActiveStoreServiceRecord{service->ServiceID(), GameTimeManager::Instance()->Now(), end}));
    Start(service);
    DataSaver::Instance()->SaveActiveStoreServices(activeStoreServices,
                                                   service->ServiceType() == StoreServiceType::Permanent);
}

GameTimeSpan StoreServicesManager::GetServiceTimeLeft(const StoreService& service) const {
    if (const ActiveStoreServiceRecord* record = FindRecord(service))
        return GameTimeSpan(record->End.AsTimeSpan() - Now());
    LogError("Service is not active! Service ID: {}", service.ServiceID());
    return GameTimeSpan::Zero;
}

void StoreServicesManager::HandleServicesForQuests() {
    // Looks for the kind of service rather than its id, and checks only the first one of that kind
    // in the list.
    const auto protection = std::ranges::find_if(
        services, [](auto& service) { return dynamic_cast<FireProtectionService*>(service.get()) != nullptr; });
    if (protection != services.end() && IsServiceActive(**protection))
        QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::ServiceFireProtection, 1);
}

void StoreServicesManager::Start(const std::shared_ptr<StoreService>& service) {
    service->StartService();
    ServiceDidStarted(service);
}

void StoreServicesManager::Stop(const std::shared_ptr<StoreService>& service) {
    service->StopService();
    ServiceDidStopped(service);
}

// Moves later entries down by one, so a loop that calls it must run from the end. It neither stops
// the service nor raises an event.
void StoreServicesManager::Forget(std::size_t index) {
    activeStoreServices.erase(activeStoreServices.begin() + static_cast<std::ptrdiff_t>(index));
    DataSaver::Instance()->SaveActiveStoreServices(activeStoreServices, false);
}

} // namespace game
