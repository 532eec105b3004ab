/*
 * Writes a tree of text values into an existing object through its reflected type, one level per
 * nested tree. UpdateContents picks the list, dictionary or object routine, which resolves keys to
 * slots; UpdateSlots fills them and comes back to UpdateContents for a nested value that already
 * exists. A nested object is therefore notified before the one that holds it.
 */
#include "sdk/core/config/UpdateContents.h"

#include "base/text/Numbers.h"
#include "base/text/Text.h"
#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/json/JsonScalars.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/core/types/TypeAttributes.h"

namespace Halvern::Config {
namespace {

using base::Instance;

/// A patch names list elements by index, so a few bytes could ask for any length.
constexpr int LongestList = 1 << 16;

void SetScalar(Instance slot, const std::string& text) {
    // A number has no empty state, so "null" goes to the parser for it; strings and non-scalars
    // are cleared, whatever the case of the word.
    const bool mayBeNone = !JsonScalars::IsScalar(*slot.type) || slot.type->id == typeid(std::string);
    if (mayBeNone && slot.type->clear && base::ToLower(text) == "null")
        slot.type->clear(slot.address);
    else if (!JsonDeserializer::TryParseValueType(text, slot) && slot.type->kind == Type::Kind::Enum)
        throw base::InvalidCastError(fmt::format("Cannot convert '{}' to type '{}'.", text, slot.type->name));
}

// Patching what is there keeps its class and the fields the patch leaves out; only an empty slot
// is built from the tree.
void SetTree(Instance slot, const PropertyTreePtr& patch) {
    if (const Instance current = ReflectionUtility::Underlying(slot))
        UpdateContents(current, *patch);
    else
        JsonDeserializer().Read(patch, slot);
}

/// `find` gives the slot that a key stands for, or none to skip the key.
void UpdateSlots(const PropertyTree& patch, const std::function<Instance(const std::string&)>& find) {
    // The lookup runs inside the try too, so a key that cannot be resolved costs just that key.
    const auto attempt = [&](const std::string& key, const auto& apply) {
        try {
            if (const Instance slot = find(key))
                apply(slot);
        } catch (const base::Error& error) {
            Log::ErrorFormat("Could not update `{0}`: {1}", key, error.what());
        }
    };
    for (const auto& [key, tree] : patch.PropertyTrees())
        attempt(key, [&](Instance slot) { SetTree(slot, tree); });
    for (const auto& [key, property] : patch.Properties())
        attempt(key, [&](Instance slot) { SetScalar(slot, property->Value()); });
}

std::vector<Instance> ElementsOf(Instance list) {
    std::vector<Instance> elements;
    list.type->forEach(list.address, [&](std::string_view, Instance element) { elements.push_back(element); });
    return elements;
}

// Text that is no number becomes -1 and fails the same test as a negative index; 65535 is the
// highest index accepted.
std::size_t IndexOf(const std::string& key) {
    const int index = base::ParseInt(key).value_or(-1);
    if (index < 0 || index >= LongestList)
        throw base::FormatError("'" + key + "' is not a list index.");
    return index;
}

bool UpdateList(Instance list, const PropertyTree& patch) {
    // Keys "0" and "4" on a list of two give 5, so three elements are added and 2 and 3 stay as
    // added. A bad key throws here, before the list has grown.
    std::size_t needed = 0;
    for (const auto& [key, tree] : patch.PropertyTrees())
        needed = std::max(needed, IndexOf(key) + 1);
    for (const auto& [key, property] : patch.Properties())
        needed = std::max(needed, IndexOf(key) + 1);

    const std::size_t length = ElementsOf(list).size();
    // An array of three patched at "1" and "3" needs 4 places, so nothing is written, not even
    // index 1.
    if (needed > length && ReflectionUtility::IsArray(*list.type)) {
        Log::Error("Dynamic expansion of arrays is not supported through reflection. Array will not be updated!");
        return false;
    }
    for (std::size_t i = length; i < needed; ++i)
        list.type->add(list.address, {});
    // Gathered again because growing a list may move its elements. Each key was counted in
    // `needed`, so the lookup below stays in range.
    const std::vector<Instance> elements = ElementsOf(list);
    UpdateSlots(patch, [&](const std::string& key) { return elements[IndexOf(key)]; });
    return true;
}

bool UpdateDictionary(Instance dictionary, const PropertyTree& patch) {
    std::map<std::string, Instance> entries;
    dictionary.type->forEach(dictionary.address,
                             [&](std::string_view key, Instance value) { entries.emplace(key, value); });
    // An unknown key makes an empty entry in this local map, not in the dictionary, and
    // UpdateSlots skips it.
    UpdateSlots(
        patch, [&](const std::string& key) { return entries[JsonDeserializer::DictionaryKey(*dictionary.type, key)]; });
    return true;
}

// A patch that names a type is refused whole, and returning false also holds back the
// notification.
bool UpdateObject(Instance object, const PropertyTree& patch) {
    if (patch.ContainsPropertyKey(JsonSerializer::EncodedTypeKey))
        return false;
    UpdateSlots(patch, [&](const std::string& key) {
        const auto [field, value] = JsonUtility::FindField(object, key, false);
        if (!field)
            Log::ErrorFormat("Could not find field `{0}` for object of type <{1}>", key, object.type->name);
        return value;
    });
    return true;
}

} // namespace

void UpdateContents(Instance target, const PropertyTree& patch) {
    const Type& type = *target.type;
    // Nested objects pass through here as well, so each can refuse updates for itself and what
    // lies below it.
    const auto* controller = Cast<IExternalUpdateController>(target);
    if ((controller && !controller->WantsExternalUpdates()) || JsonScalars::IsScalar(type) ||
        type.attributes.Find<ValueTypeAttribute>())
        return;

    const bool updated = ReflectionUtility::IsListOrArray(type)  ? UpdateList(target, patch)
                         : ReflectionUtility::IsDictionary(type) ? UpdateDictionary(target, patch)
                                                                 : UpdateObject(target, patch);
    if (auto* notifier = Cast<IExternalUpdateNotifier>(target); updated && notifier)
        notifier->NotifyUpdatedExternally();
}

} // namespace Halvern::Config
