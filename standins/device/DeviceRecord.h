#pragma once

#include <string>
#include <vector>

namespace standins {

/// What a stand-in was sent, one line for each call, in device/<name>.log. Any thread may write.
class DeviceRecord {
public:
    explicit DeviceRecord(std::string_view name);

    /// A failure is passed over: the record is only there to be looked at.
    void Write(std::string_view line) const;
    /// Of this run and the earlier ones.
    std::vector<std::string> Lines() const;

private:
    std::string path;
};

} // namespace standins
