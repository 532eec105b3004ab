#pragma once

#include "base/ProcessState.h"
#include "engine/scene/Component.h"

namespace engine {

/// Base of a component that the renderer must find: it keeps a list of the active ones of class T.
template <class T>
class ActiveList : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& AllActive() { return *all; }

    void OnEnabled() override {
        place = all->size();
        all->push_back(static_cast<T*>(this));
    }

    void OnDisabled() override {
        T* last = all->back();
        (*all)[last->ActiveList::place = place] = last;
        all->pop_back();
    }

private:
    static inline base::ProcessState<std::vector<T*>> all;
    std::size_t place = 0;
};

} // namespace engine
