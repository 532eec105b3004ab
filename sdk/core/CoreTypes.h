#pragma once

namespace Halvern {

/// Registers the core's types and notes the app's folders and the device's locale. Call it before any other module
/// registers.
void RegisterCoreTypes();

/// Records the main thread, and starts the SDK unless the scene has done so. Call it once the first scene has loaded.
void AfterFirstSceneLoad();

} // namespace Halvern
