/*
 * Stores members by name and turns a failed lookup into a JavaError named after the Java one.
 */
#include "platform/bridge/JavaObject.h"

namespace platform {

// An empty pointer leaves the value in its null state; stored as an object, it would make IsNull
// answer false.
JavaValue::JavaValue(JavaObjectPtr object) {
    if (object)
        value = std::move(object);
}

JavaObject& JavaObject::Set(const std::string& field, JavaValue value) {
    fields[field] = std::move(value);
    return *this;
}

JavaValue JavaObject::Invoke(const std::string& method, const JavaArguments& arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end())
        throw JavaError("java.lang.NoSuchMethodError: " + method);
    return found->second(arguments);
}

const JavaValue& JavaObject::Get(const std::string& field) const {
    const auto found = fields.find(field);
    if (found == fields.end())
        throw JavaError("java.lang.NoSuchFieldError: " + field);
    return found->second;
}

} // namespace platform
