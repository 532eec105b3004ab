#pragma once

#include "game/core/Vocabulary.h"
#include "game/core/save/ISavable.h"

// What an object in the world may be able to do, whatever its class.
namespace game {

class Interactable;

class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpened() const = 0;
};

class ITrashable {
public:
    virtual ~ITrashable() = default;
    virtual bool CanBeTrashed(bool ignoreGrabbed) const = 0;
    virtual void TrashIt(Ref<SceneObject> trashPoint) = 0;
};

/// A place that the player steps into and out of.
class ILeavable {
public:
    virtual ~ILeavable() = default;
    virtual void Leave() = 0;
};

/// Goes back to a place of its own when the player is done with it.
class IFinishable {
public:
    virtual ~IFinishable() = default;
    virtual void Finish() = 0;
};

/// Is carried in one pose, given in the hand's space.
class IHasHoldPosition {
public:
    virtual ~IHasHoldPosition() = default;
    virtual Vec3 LocalHoldPosition() const = 0;
    virtual Quat LocalHoldRotation() const = 0;
};

class IItemHasLockedState {
public:
    virtual ~IItemHasLockedState() = default;
    virtual bool IsLocked() const = 0;
    virtual void SetLockedState(bool locked) = 0;
};

/// While it is carried, it decides what can be aimed at and what a tap does.
class ICanInteractWithOthers {
public:
    virtual ~ICanInteractWithOthers() = default;
    virtual bool CanInteractWith(Interactable& target) const = 0;
    virtual void HandleInteractionOn(Interactable& target) = 0;
    virtual std::string GetInteractionInfoKey(Interactable& target) const = 0;
};

} // namespace game
