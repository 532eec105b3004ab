#pragma once

#include "base/types/Type.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::inline Serialization {

/// The rules that the JSON reader and writer share.
class JsonUtility {
public:
    static bool IsValidJsonNumber(std::string_view text);
    /// Indents compact JSON with tabs.
    static std::string PrettyPrintJson(std::string_view json);
    static std::string Escape(std::string_view text);
    /// Escaped and in double quotes.
    static std::string Quote(std::string_view text) { return '"' + Escape(text) + '"'; }

    /// False also for a field that has an attribute of one of the ignored types.
    static bool IsSerializable(const base::Field& field, const std::vector<std::type_index>& ignored = {});
    static std::vector<const base::Field*> GetSerializableFields(const Type& type,
                                                                 const std::vector<std::type_index>& ignored = {});
    /// The alias, or else the name.
    static const std::string& MemberName(const base::Field& field);
    /// The field of that name, or else of that alias, with its value in the object; null when there is none.
    static std::pair<const base::Field*, base::Instance> FindField(base::Instance object, std::string_view key,
                                                                   bool onlySerializable);
    /// Whether an object of the type is written with its type marker. The field may be null.
    static bool WantsTypeMarker(const Type& type, const base::Field* field);
};

} // namespace Halvern::inline Serialization
