#pragma once

#include "base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace base {

/// A JSON value whose objects keep their order and whose whole numbers are exact to 64 bits.
/// Reading it as what it is not throws FormatError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    Json(double number) : value(number) {}
    /// Is written as the float's own shortest text: 0.1, not 0.10000000149.
    Json(float number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    /// Throws FormatError with the line and column.
    static Json Parse(std::string_view text);
    /// A number that is not finite is written as null.
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
    Object& AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

    /// The member, or null when it is missing or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member, or a null value.
    const Json& operator[](std::string_view key) const;
    /// A null value first becomes an object.
    void Set(std::string_view key, Json member);

    bool operator==(const Json&) const = default;

private:
    void Write(std::string& out, int depth) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace base
