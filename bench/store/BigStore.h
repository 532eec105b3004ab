#pragma once

#include "engine/render/WorldRenderer.h"
#include "tools/drive/driver/Driver.h"

namespace game {
class Supermarket;
}

namespace bench {

/// The shipped game grown to its largest: every section bought, 40 wide shelves and the given number of units, priced,
/// and as many full boxes as asked for standing apart on the floor. It plays in a data folder of its own, which it
/// removes at the end unless asked to keep it.
class BigStore : public drive::Driver {
public:
    static constexpr int Cupboards = 40;
    static constexpr int Characters = 12;

    /// Builds the store in a new folder, or in the one given, which it then keeps.
    explicit BigStore(int units, int boxes = 0, std::string folder = {});
    ~BigStore() override;

    static game::Supermarket& Building();
    /// A player's eye looking down the long aisle between the shelves.
    static engine::Viewpoint AisleView();

    /// Opens the store, lets as many customers in as there are characters, and hires a cashier to serve them.
    void OpenForABusyDay();

private:
    void OnStarting() override;
    void AwaitStart();
    void HireCashier();
    static void Furnish(int units);
    static void SetDownBoxes(int boxes);

    bool keepFolder = false;
};

/// The figures that `scripts/bench` prints: one "name value" line each.
void PrintFigure(std::string_view name, double value);
/// Of the process so far, in megabytes.
double PeakMemory();

} // namespace bench
