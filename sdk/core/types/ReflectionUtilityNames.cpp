#include "sdk/core/types/ReflectionUtility.h"

#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "base/types/TypeName.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/TypeAttributes.h"

#include <mutex>

namespace Halvern::inline Utility {
namespace {

/// Names come from servers too, and each level of arguments is resolved by recursion.
constexpr std::size_t LongestName = 2048;

struct FormerNames {
    std::recursive_mutex mutex;
    std::map<std::string, std::string> map;
    std::size_t typesScanned = 0;
};
base::ProcessState<FormerNames> formerNames;

/// The pieces between the commas that stand outside all brackets.
std::vector<std::string> SplitOutsideBrackets(std::string_view text) {
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (const char c : text) {
        depth += (c == '[') - (c == ']');
        if (c == ',' && depth == 0)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

struct QualifiedParts {
    explicit QualifiedParts(std::string_view name) {
        const auto pieces = SplitOutsideBrackets(ReflectionUtility::StripAssemblyFullyQualifiedTypeName(name));
        fullName = pieces.front();
        module = pieces.size() > 1 ? base::Trim(pieces.back()) : "";
    }

    std::string fullName;
    std::string module;
};

std::string Qualified(const std::string& fullName, const std::string& module) {
    return module.empty() ? fullName : fullName + ", " + module;
}

std::string ModuleOf(const Type& type) {
    const auto* module = type.attributes.Find<ModuleAttribute>();
    return module ? module->name : "";
}

/// From "`2[[A, M],[B, M]]" to the same with every argument under its current name.
NullableText WithCurrentArguments(const std::string& name, const std::string& tail) {
    const std::size_t open = tail.find('[');
    if (open == tail.npos)
        return tail;
    std::vector<std::string> arguments = SplitOutsideBrackets(tail.substr(open + 1, tail.size() - open - 2));
    for (std::string& argument : arguments) {
        argument = base::Trim(argument);
        if (!tail.ends_with(']') || !argument.starts_with('[') || !argument.ends_with(']')) {
            Log::ErrorFormat("Invalid generic arguments format for type '{0}'. Passed arguments string was: '{1}'",
                             name, tail);
            return std::nullopt;
        }
        argument = argument.substr(1, argument.size() - 2);
        const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(argument);
        if (!type) {
            Log::ErrorFormat("Unknown type '{0}' while resolving generic type.", argument);
            return std::nullopt;
        }
        argument = ReflectionUtility::QualifiedName(*type);
    }
    return fmt::format("`{}[[{}]]", arguments.size(), fmt::join(arguments, "],["));
}

QualifiedParts CurrentName(const std::string& name) {
    std::lock_guard lock(formerNames->mutex);
    const auto& map = ReflectionUtility::FormerTypeNamesMap();
    const auto found = map.find(name);
    return QualifiedParts(found != map.end() ? found->second : name);
}

const Type* GetFormerType(std::string fullName, const std::string& module) {
    const std::string brackets = fullName.ends_with("[]") ? "[]" : "";
    fullName.resize(fullName.size() - brackets.size());
    const std::size_t accent = std::min(fullName.find('`'), fullName.size());

    const std::string key = Qualified(fullName.substr(0, accent), module);
    const NullableText tail = WithCurrentArguments(key, fullName.substr(accent));
    if (!tail)
        return nullptr;
    const QualifiedParts current = CurrentName(key);
    const std::string stem = tail->empty() ? current.fullName : current.fullName.substr(0, current.fullName.find('`'));
    return ReflectionUtility::GetType(Qualified(stem + *tail + brackets, current.module));
}

} // namespace

const Type* ReflectionUtility::GetType(std::string_view name) {
    const QualifiedParts parts(name);
    const Type* type = base::FindType(parts.fullName);
    return type && (parts.module.empty() || parts.module == ModuleOf(*type)) ? type : nullptr;
}

const Type* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view name) {
    if (name.empty() || name.size() > LongestName)
        return nullptr;
    if (const Type* type = GetType(name))
        return type;

    const QualifiedParts parts(name);
    if (parts.module.empty() && parts.fullName.ends_with("]]")) {
        Exceptions::Throw(base::Error(fmt::format("Invalid type name exception for type '{}'. Generic types names are "
                                                  "required to have assembly name specified",
                                                  name)));
        return nullptr;
    }
    return GetFormerType(parts.fullName, parts.module);
}

void ReflectionUtility::AddFormerTypeName(std::string_view currentTypeName, const std::string& previousName) {
    std::lock_guard lock(formerNames->mutex);
    if (!formerNames->map.emplace(previousName, StripAssemblyFullyQualifiedTypeName(currentTypeName)).second)
        throw base::ArgumentError("The former type name '" + previousName + "' is declared twice.");
}

void ReflectionUtility::AddFormerTypeName(const Type& type, const std::string& previousName) {
    AddFormerTypeName(QualifiedName(type), previousName);
}

const std::map<std::string, std::string>& ReflectionUtility::FormerTypeNamesMap() {
    std::lock_guard lock(formerNames->mutex);
    while (formerNames->typesScanned < base::RegisteredTypes().size()) {
        const Type& type = *base::RegisteredTypes()[formerNames->typesScanned++];
        for (const std::any& attribute : type.attributes.All()) {
            if (const auto* former = std::any_cast<FormerlyKnownAsAttribute>(&attribute))
                AddFormerTypeName(type, former->previousName);
        }
    }
    return formerNames->map;
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view name) {
    std::string stripped(name);
    for (const char* part : {", Version=", ", Culture=", ", PublicKeyToken="}) {
        for (std::size_t at = 0; (at = stripped.find(part, at)) != stripped.npos;)
            stripped.erase(at, stripped.find_first_of(",]", at + 1) - at);
    }
    return stripped;
}

std::string ReflectionUtility::QualifiedName(const Type& type) {
    return Qualified(type.name, ModuleOf(type));
}

std::string ReflectionUtility::NameOf(const std::type_info& info) {
    const Type* type = base::FindType(info);
    return type ? type->name : base::TypeName(info);
}

std::string ReflectionUtility::GenericName(const Type& definition, const std::vector<const Type*>& arguments) {
    std::vector<std::string> names;
    for (const Type* argument : arguments)
        names.push_back(QualifiedName(*argument));
    return fmt::format("{}[[{}]]", definition.name, fmt::join(names, "],["));
}

const Type* ReflectionUtility::MakeGenericType(const Type& definition, const std::vector<const Type*>& arguments) {
    return base::FindType(GenericName(definition, arguments));
}

} // namespace Halvern::inline Utility
