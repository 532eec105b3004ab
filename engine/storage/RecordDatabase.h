#pragma once

#include "base/types/TypeBuilder.h"

namespace engine {

/// Tables of entries of named values, all in the order they were added. A value is a shared object of any registered
/// type; whoever gets it may keep it and change it in place.
class RecordDatabase {
public:
    using Values = base::OrderedMap<std::string, base::SharedInstance>;
    using Entries = base::OrderedMap<std::string, Values>;

    /// Where a value stands.
    struct Key {
        std::string_view table;
        std::string_view entry;
        std::string_view name;
    };

    /// Names the plain kinds of value: int, float, bool, text, ints, texts (by text), vector and rotation.
    static void RegisterValueTypes();

    /// None when it is missing or of another type.
    template <class T>
    std::shared_ptr<T> Find(const Key& key) const {
        return std::static_pointer_cast<T>(Find(key, base::TypeOf<T>()));
    }

    /// As Find, but a value that is missing from an existing entry is added as T's default, with a warning.
    template <class T>
    std::shared_ptr<T> Get(const Key& key) {
        return std::static_pointer_cast<T>(Get(key, base::TypeOf<T>()));
    }

    /// Replaces a value of the same type in its place. False, and no change, when there is none.
    template <class T>
    bool Set(const Key& key, std::shared_ptr<T> value) {
        return Set(key, {&base::TypeOf<T>(), std::move(value)});
    }

    /// Creates the table and the entry when they are missing. Throws when there is such a value already.
    template <class T>
    void Add(const Key& key, std::shared_ptr<T> value) {
        Add(key, {&base::TypeOf<T>(), std::move(value)});
    }

    bool Has(const Key& key) const { return FindValue(key) != nullptr; }
    void Remove(const Key& key);

    /// Every table by name. The values are shared, and may be changed in place.
    const base::OrderedMap<std::string, Entries>& Tables() const { return tables; }
    /// Null when it is missing.
    const Entries* FindTable(std::string_view table) const { return tables.Find(table); }
    const Values* FindEntry(std::string_view table, std::string_view entry) const;
    void RemoveEntry(std::string_view table, std::string_view entry);

    /// The whole database as JSON: {"Table": {"Entry": {"Name": {"int": 3}}}}.
    std::string Export() const;
    /// Replaces everything. Throws base::FormatError and then changes nothing.
    void Import(std::string_view json);

private:
    const base::SharedInstance* FindValue(const Key& key) const;
    std::shared_ptr<void> Find(const Key& key, const base::Type& type) const;
    std::shared_ptr<void> Get(const Key& key, const base::Type& type);
    bool Set(const Key& key, base::SharedInstance value);
    void Add(const Key& key, base::SharedInstance value);

    base::OrderedMap<std::string, Entries> tables;
};

} // namespace engine
