#pragma once

#include <string>

namespace engine {

/// Where the program keeps what it writes. No path ends in a slash.
class Folders {
public:
    /// Creates what is missing below it. Throws base::IoError.
    static void SetData(const std::string& folder);

    static const std::string& Data();
    /// The app's persistent data: the saves and whatever else must last.
    static std::string Files() { return Data() + "/files"; }
    /// What can be fetched again.
    static std::string Cache() { return Data() + "/cache"; }
    static std::string Logs() { return Data() + "/logs"; }
    /// What on a phone would lie outside the app: the cloud copy, the store's ledger, the stand-ins' records.
    static std::string Device() { return Data() + "/device"; }
};

} // namespace engine
