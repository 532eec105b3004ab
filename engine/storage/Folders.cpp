/*
 * Holds the process's data folder, which SetData must set before any path is asked for.
 */
#include "engine/storage/Folders.h"

#include "base/Errors.h"
#include "base/Files.h"
#include "base/ProcessState.h"

namespace engine {
namespace {
base::ProcessState<std::string> data;
}

// Slashes at the end are dropped: "/tmp/app//" becomes "/tmp/app".
void Folders::SetData(const std::string& folder) {
    *data = folder.substr(0, folder.find_last_not_of('/') + 1);
    for (const std::string& each : {Files(), Cache(), Logs(), Device()})
        base::CreateFolder(each);
}

const std::string& Folders::Data() {
    if (data->empty())
        throw base::InvalidOperationError("There is no data folder.");
    return *data;
}

} // namespace engine
