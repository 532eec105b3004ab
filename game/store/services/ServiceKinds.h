#pragma once

#include "game/store/services/StoreService.h"

namespace game {

/// Only writes to the log.
class EmptyService : public StoreService {
public:
    void StartService() override;
    void StopService() override;
};

/// Fits sprinklers, and puts out whatever burns already.
class FireProtectionService : public StoreService {
public:
    void StartService() override;
    void StopService() override;
};

/// Removes every blot and all litter.
class FloorCleaningService : public StoreService {
public:
    void StartService() override;
    void StopService() override {}
};

/// Takes away the empty boxes.
class GarbageCollectionService : public StoreService {
public:
    void StartService() override;
    void StopService() override {}
};

/// Hangs up the loudspeakers.
class MusicService : public StoreService {
public:
    void StartService() override;
    void StopService() override;
};

/// Opens the list of songs.
class MusicServiceSelectContextAction : public StoreServiceContextAction {
public:
    void HandleAction() override;
};

/// Lets job seekers come.
class WorkerHireLicenseService : public StoreService {
public:
    void StartService() override;
    void StopService() override;
};

} // namespace game
