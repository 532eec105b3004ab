#include "base/Event.h"

#include <gtest/gtest.h>

namespace {

struct Listener : base::Tracked {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
    void Shout() { heard += '!'; }

    std::string& heard;
    char name;
};

TEST(Event, KeepsOrderAndDuplicatesAndRemovesByObjectAndMethod) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    base::Event<> event;
    event += {&a, &Listener::Hear};
    event += {&b, &Listener::Hear};
    event += {&a, &Listener::Hear};
    event += {&a, &Listener::Shout};
    event();
    EXPECT_EQ(heard, "aba!");

    event -= {&a, &Listener::Hear};
    event -= {&b, &Listener::Shout};
    event();
    EXPECT_EQ(heard, "aba!ab!");
}

TEST(Event, RaisesASnapshotButSkipsOwnersThatAreGone) {
    std::string heard;
    Listener a(heard, 'a'), late(heard, 'l');
    auto doomed = std::make_unique<Listener>(heard, 'd');
    auto event = std::make_unique<base::Event<>>();
    *event += [&] {
        *event -= {&a, &Listener::Hear};
        *event += {&late, &Listener::Hear};
        doomed.reset();
        event.reset();
    };
    *event += {doomed.get(), &Listener::Hear};
    *event += {&a, &Listener::Hear};
    (*event)();
    EXPECT_EQ(heard, "a");
}

} // namespace
