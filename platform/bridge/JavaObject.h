#pragma once

#include "base/Errors.h"

#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace platform {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

/// A class or member is missing, an argument has the wrong type, or the plug-in itself failed.
struct JavaError : base::Error {
    using base::Error::Error;
};

/// An argument or result that crosses the bridge. Reading it as what it is not throws JavaError.
class JavaValue {
public:
    using Array = std::vector<JavaValue>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool flag) : value(flag) {}
    JavaValue(int number) : value(number) {}
    JavaValue(std::int64_t number) : value(number) {}
    JavaValue(float number) : value(number) {}
    JavaValue(double number) : value(number) {}
    JavaValue(std::string text) : value(std::move(text)) {}
    JavaValue(const char* text) : value(std::string(text)) {}
    JavaValue(JavaObjectPtr object);
    JavaValue(Array items) : value(std::move(items)) {}

    bool IsNull() const { return value.index() == 0; }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }

    bool AsBool() const { return As<bool>("a boolean"); }
    int AsInt() const { return As<int>("an int"); }
    std::int64_t AsLong() const { return Is<int>() ? AsInt() : As<std::int64_t>("a long"); }
    double AsDouble() const { return Is<float>() ? std::get<float>(value) : As<double>("a double"); }
    /// Null reads as the empty text, no object and no items.
    std::string AsText() const { return IsNull() ? "" : As<std::string>("a string"); }
    JavaObjectPtr AsObject() const { return IsNull() ? nullptr : As<JavaObjectPtr>("an object"); }
    Array AsArray() const { return IsNull() ? Array() : As<Array>("an array"); }

private:
    template <class T>
    const T& As(const char* expected) const {
        if (!Is<T>())
            throw JavaError(std::string("The value is not ") + expected + ".");
        return std::get<T>(value);
    }

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObjectPtr, Array> value;
};

using JavaArguments = std::vector<JavaValue>;

/// Methods and fields by name: a plug-in's object, a class's static members, or a proxy through which a plug-in calls
/// back. Define its members before handing it out; after that any thread may call it.
///
///     auto listener = JavaObject::Make();
///     listener->Define("onDone", [](const JavaArguments& arguments) { Report(arguments.at(0).AsText()); });
///     Bridge::Class("com.example.Plugin")->Call("start", "key", listener);
class JavaObject {
public:
    static JavaObjectPtr Make() { return std::make_shared<JavaObject>(); }

    /// The function takes JavaArguments and gives a value or nothing. Overloads share one function.
    template <class Function>
    JavaObject& Define(const std::string& method, Function function) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, const JavaArguments&>>)
            methods[method] = [function](const JavaArguments& arguments) { return function(arguments), JavaValue(); };
        else
            methods[method] = std::move(function);
        return *this;
    }
    JavaObject& Set(const std::string& field, JavaValue value);

    template <class... Argument>
    JavaValue Call(const std::string& method, Argument&&... arguments) const {
        JavaArguments list;
        (list.emplace_back(std::forward<Argument>(arguments)), ...);
        return Invoke(method, list);
    }
    JavaValue Invoke(const std::string& method, const JavaArguments& arguments) const;
    const JavaValue& Get(const std::string& field) const;

private:
    std::map<std::string, std::function<JavaValue(const JavaArguments&)>> methods;
    std::map<std::string, JavaValue> fields;
};

} // namespace platform
