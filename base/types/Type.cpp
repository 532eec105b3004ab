/*
 * Keeps the registry of Type records and answers look-ups by C++ type, by registered name and by
 * member name. EnsureType makes a record the first time its type is asked for; NameType later
 * enters it in the name table and the ordered list. Searches go depth first through the parents
 * and cast the object's address at each step, because a field or method works only on the address
 * of the class that declares it.
 */
#include "base/types/Type.h"

#include "base/ProcessState.h"
#include "base/types/TypeName.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace base {
namespace {

// The mutex is recursive because filling a record asks for the records of its bases on the same
// thread, while the lock is held. Records are held by pointer, so the plain pointers in byName and
// inOrder stay good when the tables grow.
struct Registry {
    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<Type>> byId;
    std::map<std::string, const Type*, std::less<>> byName;
    std::vector<const Type*> inOrder;
};
ProcessState<Registry> registry;

} // namespace

// An instance without an address comes back unchanged and still tests as false. With several paths
// to the target, the first parent in order wins.
Instance Instance::As(const Type& target) const {
    if (!address || type == &target)
        return *this;
    for (const Type::Parent& parent : type->parents) {
        if (const Instance found = Instance{parent.type, parent.cast(address)}.As(target))
            return found;
    }
    return {};
}

Type::Type(const std::type_info& info) : id(info), name(TypeName(info)) {}

// Arguments are cut off first, since they may hold dots themselves: "Shop.Box[[Game.Item]]"
// becomes "Shop.Box", then "Box". Without a separator, npos + 1 wraps to 0 and the whole name
// stays.
std::string_view Type::ShortName() const {
    const std::string_view withoutArguments = std::string_view(name).substr(0, name.find("[["));
    return withoutArguments.substr(withoutArguments.find_last_of(".:") + 1);
}

bool Type::Is(const Type& other) const {
    return this == &other || std::ranges::any_of(parents, [&](const Parent& parent) { return parent.type->Is(other); });
}

void Type::ForEachField(void* object, const std::function<void(const Field&, Instance)>& visit) const {
    for (const Field& field : fields)
        visit(field, {&field.type(), field.locate(object, field.member)});
    for (const Parent& parent : parents)
        parent.type->ForEachField(parent.cast(object), visit);
}

// A type's own field hides one of the same name in a base.
Instance Type::FindField(void* object, std::string_view fieldName) const {
    for (const Field& field : fields) {
        if (field.name == fieldName)
            return {&field.type(), field.locate(object, field.member)};
    }
    for (const Parent& parent : parents) {
        if (const Instance found = parent.type->FindField(parent.cast(object), fieldName))
            return found;
    }
    return {};
}

std::pair<const Method*, void*> Type::FindMethod(void* object, std::string_view methodName) const {
    for (const Method& method : methods) {
        if (method.name == methodName)
            return {&method, object};
    }
    for (const Parent& parent : parents) {
        if (const auto found = parent.type->FindMethod(parent.cast(object), methodName); found.first)
            return found;
    }
    return {};
}

const Type* FindType(std::string_view name) {
    std::lock_guard lock(registry->mutex);
    const auto found = registry->byName.find(name);
    return found != registry->byName.end() ? found->second : nullptr;
}

const Type* FindType(const std::type_info& info) {
    std::lock_guard lock(registry->mutex);
    const auto found = registry->byId.find(info);
    return found != registry->byId.end() ? found->second.get() : nullptr;
}

const std::vector<const Type*>& RegisteredTypes() {
    return registry->inOrder;
}

// The cast to void* gives the start of the whole object, which is what the record of its dynamic
// class expects; the Tracked part may lie elsewhere in it.
Instance InstanceOf(Tracked& object) {
    const Type* type = FindType(typeid(object));
    return type ? Instance{type, dynamic_cast<void*>(&object)} : Instance();
}

Type& detail::EnsureType(const std::type_info& info, void (*fill)(Type&)) {
    std::lock_guard lock(registry->mutex);
    // This reference must survive the insertions that fill can cause. It does, because an
    // unordered_map never moves its elements when it rehashes.
    std::unique_ptr<Type>& type = registry->byId[info];
    if (!type) {
        type = std::make_unique<Type>(info);
        fill(*type);
    }
    return *type;
}

std::shared_ptr<void> detail::Own(void* object, void (*destroy)(void*)) {
    return {object, destroy};
}

void detail::NameType(Type& type, std::string_view name) {
    std::lock_guard lock(registry->mutex);
    // The first type to take a name keeps it.
    if (!registry->byName.emplace(name, &type).second)
        return;
    type.name = name;
    registry->inOrder.push_back(&type);
}

} // namespace base
