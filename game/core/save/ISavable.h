#pragma once

namespace game {

/// Something in the world that puts its own state into the save.
class ISavable {
public:
    virtual ~ISavable() = default;
    /// With force the save is written at once.
    virtual void SaveData(bool force) = 0;
};

} // namespace game
