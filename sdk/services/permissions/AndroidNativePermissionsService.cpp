/*
 * Routes permission requests from both the Java requester and the game to the device, and its
 * answers back into one event. The service creates the proxy when it initializes; the proxy then
 * hands itself to the requester, which can call back for single permissions. Both routes meet in
 * Ask, on the main thread.
 */
#include "sdk/services/permissions/AndroidNativePermissionsService.h"

#include "platform/IPermissions.h"
#include "sdk/services/MainThreadListener.h"

namespace Halvern::Native::Permissions::Android {

using Proxy = AndroidPermissionsProxy;

// Keeps a reference to the service's event, so the event must outlive the proxy; the service
// ensures this by owning the proxy.
AndroidPermissionsProxy::AndroidPermissionsProxy(Event<const NativePermission&>& completed) : completed(completed) {
    javaProxy = JavaObject::Make();
    // The callback has to be defined before javaProxy is passed to the requester below, which may
    // use it from then on.
    javaProxy->Define("RequestPermission",
                      OnMainThread({this, [this](const JavaArguments& arguments) { Ask(arguments.at(0).AsText()); }}));
    const JavaObjectPtr activity = Bridge::CurrentActivity();
    const std::string packageName = activity->Call("getPackageName").AsText();
    Bridge::New("com.quenmark.nativepermissions.PermissionRequester")
        ->Call(RequestAllPermissionsJavaMethodName, packageName, javaProxy);
}

void AndroidPermissionsProxy::RequestPermission(const std::string& permissionName) {
    // The name is captured by value because the caller's string may be gone by the time the task
    // runs.
    ThreadUtility::ExecuteOnMainThread({this, [this, permissionName] { Ask(permissionName); }});
}

void AndroidPermissionsProxy::Ask(const std::string& permissionName) {
    platform::Installed<platform::IPermissions>::Get().Request(permissionName, {this, &Proxy::OnPermissionGranted},
                                                               {this, &Proxy::OnPermissionDenied});
}

void AndroidPermissionsProxy::OnPermissionGranted(const std::string& name) {
    completed({name, PermissionStatus::Granted});
}

void AndroidPermissionsProxy::OnPermissionDenied(const std::string& name) {
    completed({name, PermissionStatus::Denied});
}

void AndroidNativePermissionsService::OnInitialize() {
    proxy = std::make_unique<AndroidPermissionsProxy>(PermissionRequestCompleted);
}

bool AndroidNativePermissionsService::IsPermissionGranted(const std::string& permissionName) const {
    return platform::Installed<platform::IPermissions>::Get().IsGranted(permissionName);
}

void AndroidNativePermissionsService::RequestRuntimePermission(const std::string& permission) {
    // Needs the proxy, which exists only once OnInitialize has run.
    proxy->RequestPermission(permission);
}

} // namespace Halvern::Native::Permissions::Android
