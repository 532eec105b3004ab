#pragma once

#include "platform/bridge/JavaObject.h"

namespace platform {

/// The items of a java.util.List. Null has none.
inline JavaValue::Array ReadJavaList(const JavaValue& list) {
    const JavaObjectPtr object = list.AsObject();
    JavaValue::Array items(object ? object->Call("size").AsInt() : 0);
    for (int i = 0; i < int(items.size()); ++i)
        items[i] = object->Call("get", i);
    return items;
}

/// For the plug-ins' side: a list that never changes, so any thread may read it.
inline JavaObjectPtr MakeJavaList(const JavaValue::Array& items) {
    const JavaObjectPtr list = JavaObject::Make();
    list->Define("size", [size = int(items.size())](const JavaArguments&) { return size; })
        .Define("get", [items](const JavaArguments& arguments) { return items.at(arguments.at(0).AsInt()); });
    return list;
}

} // namespace platform
