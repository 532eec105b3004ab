#pragma once

#include "sdk/core/Vocabulary.h"

#include <any>

namespace Halvern {

/// An observable value whose type the observer does not know.
class ISmartProperty {
public:
    virtual ~ISmartProperty() = default;
    virtual std::any UntypedValue() const = 0;
    /// Nothing stands for the default value. Throws InvalidCastError for a value of another type.
    virtual void SetUntypedValue(const std::any& value) = 0;

    Event<ISmartProperty&> SmartPropertyValueChanged;
};

template <class T>
class IReadonlySmartProperty {
public:
    virtual ~IReadonlySmartProperty() = default;
    virtual const T& Value() const = 0;

    Event<const T&> ValueChanged;
};

/// A value that tells when it changes.
template <class T>
class SmartProperty : public ISmartProperty, public IReadonlySmartProperty<T> {
public:
    SmartProperty() = default;
    SmartProperty(T value) : storedValue(std::move(value)) {}

    const T& Value() const override { return storedValue; }
    operator const T&() const { return storedValue; }
    void SetValue(T value) {
        if (const std::optional<T> previous = Update(std::move(value)))
            SendUpdateEvent(*previous);
    }

    std::any UntypedValue() const override { return storedValue; }
    void SetUntypedValue(const std::any& value) override {
        if (value.has_value() && value.type() != typeid(T))
            throw base::InvalidCastError("The value is not of the property's type.");
        SetValue(value.has_value() ? std::any_cast<T>(value) : T());
    }

    /// The new value, then the previous one.
    Event<const T&, const T&> ValueChangedFrom;

protected:
    /// Runs before the events.
    virtual void ValueChange() {}

private:
    friend class PropertyTree;

    /// Stores silently. Gives the previous value when it differed.
    std::optional<T> Update(T value) {
        if (value == storedValue)
            return std::nullopt;
        return std::exchange(storedValue, std::move(value));
    }

    void SendUpdateEvent(const T& previous) {
        ValueChange();
        this->ValueChanged(storedValue);
        ValueChangedFrom(storedValue, previous);
        SmartPropertyValueChanged(*this);
    }

    T storedValue{};
};

} // namespace Halvern
