#pragma once

#include "base/ProcessState.h"
#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"

namespace game {

/// A component that the rest of the game reaches through T::Instance(). Base is Component or a class derived from it.
template <class T, class Base = Component>
class StaticInstance : public Base {
public:
    /// None before the object is created and after it is destroyed.
    static Ref<T> Instance() { return *instance; }

    /// An override calls this first.
    void OnCreated() override { *instance = static_cast<T*>(this); }

private:
    static inline base::ProcessState<Ref<T>> instance;
};

/// The first one created is the instance; any other destroys its own object.
template <class T, class Base = Component>
class Singleton : public StaticInstance<T, Base> {
public:
    void OnCreated() override {
        if (this->Instance())
            this->Object().Destroy();
        else
            StaticInstance<T, Base>::OnCreated();
    }
};

/// A singleton that outlasts its scene.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void OnCreated() override {
        Singleton<T>::OnCreated();
        this->Object().KeepAcrossScenes();
    }
};

} // namespace game
