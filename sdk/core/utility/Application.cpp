#include "sdk/core/utility/Application.h"

#include "base/ProcessState.h"
#include "engine/scene/Application.h"
#include "engine/storage/Folders.h"
#include "platform/Device.h"

namespace Halvern::Engine {
namespace {

struct Paths {
    std::string data, persistentData, temporaryCache, streamingAssets;
    bool batchMode = false;
};
base::ProcessState<Paths> paths;

} // namespace

void Application::CacheRuntimeValues() {
    const std::string package = platform::Device::Current().packagePath;
    *paths = {package, engine::Folders::Files(), engine::Folders::Cache(), "jar:file://" + package + "!/assets",
              engine::Application::IsBatchMode()};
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

const std::string& Application::StreamingAssetsPath() {
    return paths->streamingAssets;
}

bool Application::IsBatchMode() {
    return paths->batchMode;
}

} // namespace Halvern::Engine
