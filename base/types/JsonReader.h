#pragma once

#include "base/types/TypeBuilder.h"

namespace base {

/// Fills any described value from JSON. Members that the JSON leaves out keep their value. An enumerator is a name or a
/// number; a shared object names its class in a member "type" unless it is of the field's own class.
///
/// Errors are FormatError and begin with the place: "shelves[2].count: expected a whole number".
class JsonReader {
public:
    /// What to do about a member that no field has.
    enum class Unknown { Fail, Ignore };

    explicit JsonReader(Unknown unknown = Unknown::Fail) : unknown(unknown) {}
    virtual ~JsonReader() = default;

    void Read(const Json& json, Instance target);

    template <class T>
    void Read(const Json& json, T& target) {
        Read(json, Instance{&TypeOf<T>(), &target});
    }

    /// A new object of the class that the JSON names, as the expected class.
    std::shared_ptr<void> ReadNew(const Json& json, const Type& expected);

    /// Runs the function; a FormatError from it gets the step (a member's name, or "[3]") put before its place.
    static void Within(std::string_view step, const std::function<void()>& read);

protected:
    /// Fills a Ref. Only a reader that knows of a scene can.
    virtual void ReadHandle(const Json& json, Instance handle);
    /// Gives the shared object that a text stands for, as the expected class.
    virtual std::shared_ptr<void> FindShared(const std::string& name, const Type& expected);

private:
    void ReadEnum(const Json& json, Instance target);
    void ReadFields(const Json& json, Instance target);
    void ReadItems(const Json& json, Instance target);

    Unknown unknown;
};

/// The JSON that JsonReader turns back into the value, a base's fields before the type's own. Handles are left null.
Json WriteJson(Instance value);

template <class T>
Json WriteJson(const T& value) {
    return WriteJson(Instance{&TypeOf<T>(), const_cast<T*>(&value)});
}

} // namespace base
