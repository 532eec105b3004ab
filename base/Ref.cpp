#include "base/Ref.h"

#include "base/Errors.h"
#include "base/types/TypeName.h"

#include <deque>
#include <mutex>
#include <vector>

namespace base {
namespace {

// Cells are reused but never freed, so a handle may look at its cell at any time, even after a restart.
struct Cells {
    std::mutex mutex;
    std::deque<std::atomic<std::uint64_t>> all;
    std::vector<std::atomic<std::uint64_t>*> unused;
    std::atomic<std::uint64_t> lastGeneration = 0;
};

Cells& TheCells() {
    static auto& cells = *new Cells;
    return cells;
}

} // namespace

Lifespan::Lifespan() {
    Cells& cells = TheCells();
    std::lock_guard lock(cells.mutex);
    if (cells.unused.empty()) {
        life.cell = &cells.all.emplace_back();
    } else {
        life.cell = cells.unused.back();
        cells.unused.pop_back();
    }
    Renew();
}

Lifespan::~Lifespan() {
    End();
    std::lock_guard lock(TheCells().mutex);
    TheCells().unused.push_back(life.cell);
}

void Lifespan::End() {
    life.cell->store(0, std::memory_order_relaxed);
}

void Lifespan::Renew() {
    life.generation = ++TheCells().lastGeneration;
    life.cell->store(life.generation, std::memory_order_relaxed);
}

void detail::ThrowNone(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw NoneError("A handle to " + name + " was used while it refers to nothing.");
}

} // namespace base
