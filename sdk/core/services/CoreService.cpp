#include "sdk/core/services/CoreService.h"

#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern {

bool ServiceObject::MayInitialize() const {
    if (isInitialized) {
        Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                           ReflectionUtility::NameOf(typeid(*this)));
    }
    return !isInitialized;
}

bool ServiceObject::MayDeinitialize() const {
    if (!isInitialized) {
        Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                           ReflectionUtility::NameOf(typeid(*this)));
    }
    return isInitialized;
}

void CoreService::Initialize() {
    if (!MayInitialize())
        return;
    OnInitialize();
    isInitialized = true;
}

void CoreService::Deinitialize() {
    if (!MayDeinitialize())
        return;
    OnDeinitialize();
    isInitialized = false;
}

void AsyncCoreService::Initialize() {
    if (!MayInitialize())
        return;
    WillInitialize();
    OnInitialize({this, &AsyncCoreService::OnInitializationFinished});
}

void AsyncCoreService::Deinitialize() {
    if (!MayDeinitialize())
        return OnDeinitialized();
    WillDeinitialize();
    OnDeinitialize({this, &AsyncCoreService::OnDeinitialized});
}

void AsyncCoreService::OnInitializationFinished(bool success) {
    isInitialized = success;
    success ? InitializationSucceeded() : InitializationFailed();
}

void AsyncCoreService::OnDeinitialized() {
    isInitialized = false;
    Deinitialized();
}

} // namespace Halvern
