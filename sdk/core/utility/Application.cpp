#include "sdk/core/utility/Application.h"

#include "base/ProcessState.h"
#include "engine/storage/Folders.h"
#include "platform/Device.h"

namespace Halvern::Engine {
namespace {

struct Paths {
    std::string data, persistentData, temporaryCache;
};
base::ProcessState<Paths> paths;

} // namespace

void Application::CacheRuntimeValues() {
    *paths = {platform::Device::Current().packagePath, engine::Folders::Files(), engine::Folders::Cache()};
}

const std::string& Application::DataPath() {
    return paths->data;
}

const std::string& Application::PersistentDataPath() {
    return paths->persistentData;
}

const std::string& Application::TemporaryCachePath() {
    return paths->temporaryCache;
}

} // namespace Halvern::Engine
