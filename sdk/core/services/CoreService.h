#pragma once

#include "sdk/core/Vocabulary.h"

// A service interface derives virtually from ICoreService or IAsyncCoreService, and its class from CoreService or
// AsyncCoreService as well. ServiceAttributes.h has what steers the start-up.
namespace Halvern {

class ICoreServiceBase {
public:
    virtual ~ICoreServiceBase() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// The core creates and starts every registered class that has this interface.
class ICoreService : public ICoreServiceBase {};

class IAsyncCoreService : public virtual ICoreService {
public:
    Event<> WillInitialize;
    Event<> InitializationSucceeded;
    Event<> InitializationFailed;
    Event<> WillDeinitialize;
    Event<> Deinitialized;
};

/// What both kinds of service share. The core owns services; everyone else holds a Ref.
class ServiceObject : public base::Tracked, public virtual ICoreService {
public:
    bool IsInitialized() const final { return isInitialized; }
    /// Ends every handle, subscription and coroutine of the service, while calls into it may still be under way.
    void Retire() { EndLifetime(); }

protected:
    /// Both log a warning when the service is in that state already.
    bool MayInitialize() const;
    bool MayDeinitialize() const;

    bool isInitialized = false;
};

/// A service that is ready as soon as OnInitialize returns.
class CoreService : public ServiceObject {
public:
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;
};

/// A service that reports when it is ready, at once or later, on the main thread. Later services wait for that.
class AsyncCoreService : public ServiceObject, public virtual IAsyncCoreService {
public:
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize(Callback<bool> finished) = 0;
    virtual void OnDeinitialize(Callback<> finished) = 0;

private:
    void OnInitializationFinished(bool success);
    void OnDeinitialized();
};

// The names from when services were called modules.
class ICoreModule : public virtual ICoreService {};
class IAsyncCoreModule : public virtual IAsyncCoreService {};
class CoreModule : public CoreService {};
class AsyncCoreModule : public AsyncCoreService {};

} // namespace Halvern
