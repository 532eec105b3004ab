#pragma once

#include "sdk/core/Vocabulary.h"

#include <string>
#include <utility>

namespace engine {
class SceneObject;
}

namespace Halvern::TesterGUI {

/// A scene component with a number to tune from the "Custom Params" panel.
class ICustomParameter {
public:
    virtual ~ICustomParameter() = default;
    virtual std::string ParameterName() const = 0;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    /// Low, high.
    virtual std::pair<float, float> Range() const = 0;
    virtual Ref<engine::SceneObject> GameObject() const = 0;
    virtual std::string GameObjectName() const = 0;
};

} // namespace Halvern::TesterGUI
