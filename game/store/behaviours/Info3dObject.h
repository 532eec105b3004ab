/*
 * Shows a label that grows in at the start and is then turned, on each late update, along the line
 * from the tracked object to itself.
 */
#pragma once

#include "base/types/TypeBuilder.h"
#include "engine/render/WorldText.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/Vocabulary.h"

namespace game {

/// A text that floats in the world and stays readable from one point.
class Info3dObject : public Component {
public:
    static void Describe(TypeBuilder<Info3dObject>& type) { type.Field("label", &Info3dObject::label); }

    void SetLabel(std::string_view text) { label->SetText(text); }
    // Turns the label at once, so that it does not keep its old direction until the next late
    // update. Null stops the turning and leaves the last rotation.
    void SetTracking(Ref<SceneObject> target) {
        tracked = target;
        OnLateUpdate();
    }

private:
    void OnStarted() override {
        // Starting from zero makes the label grow in over 0.3 seconds. It ends at scale one,
        // whatever local scale the object had before.
        Object().SetLocalScale(Vec3::Zero);
        engine::TweenScale(Object(), Vec3::One, 0.3f);
    }

    void OnLateUpdate() override {
        // The forward axis points away from the tracked object: with that object at z 0 and the
        // label at z 5, the label looks along positive z.
        if (tracked)
            Object().SetRotation(Quat::LookRotation(Object().Position() - tracked->Position()));
    }

    Ref<engine::WorldText> label;
    Ref<SceneObject> tracked;
};

} // namespace game
