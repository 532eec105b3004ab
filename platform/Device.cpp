/*
 * Holds the process's one device record and derives orientation and safe area from the current
 * screen size.
 */
#include "platform/Device.h"

#include "base/ProcessState.h"
#include "engine/scene/Application.h"

namespace platform {
namespace {

base::ProcessState<Device> device;

} // namespace

Device& Device::Current() {
    return *device;
}

ScreenOrientation Device::Orientation() const {
    // An aspect of exactly 1 counts as landscape.
    return engine::Application::ScreenAspect() < 1 ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

base::Rect Device::SafeArea() const {
    // An 80-pixel notch on a 2400-pixel screen leaves 2320.
    return {{notchWidth, 0},
            {float(engine::Application::ScreenWidth()) - notchWidth, float(engine::Application::ScreenHeight())}};
}

} // namespace platform
