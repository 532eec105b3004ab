/*
 * Brings the numbers of a loaded save back into the spans listed here. BoundSavedNumbers walks the
 * tables, entries and values and hands each value to one Bounder, which goes down through records
 * and lists to the numbers inside. A number finds its limit by name alone, whatever record it is
 * in. One that is out of range is changed in place, logged and counted; one without a limit stays
 * as it is.
 */
#include "game/core/save/SaveLimits.h"

#include "base/Log.h"
#include "base/OrderedMap.h"

namespace game {
namespace {

// Fits an int, and so does the sum of two such totals.
constexpr std::int64_t Totals = 1'000'000'000; ///< Lifetime counts: far beyond any play, far below overflow.
constexpr std::int64_t Lists = 1'000'000;      ///< Counts of saved lists, which grow by one at a time.
constexpr std::int64_t LatestUnixSecond = 253'402'300'799; ///< The last second of the year 9999.
constexpr std::int64_t LatestTicks = 3'155'378'975'999'999'999;

// Built on the first call. The row for Checkouts serves both the player's total and the field of
// BillsRecord, so changing it affects both.
const base::OrderedMap<std::string, SaveLimit>& Limits() {
    static const base::OrderedMap<std::string, SaveLimit> limits{
        // The player's totals.
        {"Premium", {-Totals, Totals}},
        {"Checkouts", {0, Totals}},
        {"HireCount", {0, Totals}},
        {"GameRuns", {0, Totals}},
        {"InterstitialsShown", {0, Totals}},
        {"ReviewAsks", {0, Totals}},
        {"DoneOrders", {0, Totals}},
        {"StoreEnlargments", {0, Totals}},
        {"TutorialStep", {0, Totals}},
        {"SaveCount", {0, Totals}},
        {"DayNumber", {0, 1'000'000}},
        {"DayTime", {0, 86'400}}, // Seconds into the day. Far outside them, a frame's time leaves the clock still.
        {"StoreLevel", {0, 10'000}},
        // The counts of the saved lists.
        {"ShelvesNumber", {0, Lists}},
        {"CardboxNumber", {0, Lists}},
        {"CurrentOrders", {0, Lists}},
        {"BlotsNumber", {0, Lists}},
        {"TrashNumber", {0, Lists}},
        {"StoreItemsNumber", {0, Lists}},
        {"UnlockedSongsNumber", {0, Lists}},
        {"QuestsNumber", {0, Lists}},
        {"NewQuestsTimesNumber", {0, Lists}},
        {"ActiveStoreServicesNumber", {0, Lists}},
        // Fields of records. An order line's boxes are all spawned at once when it arrives.
        {"amount", {0, 999}},
        {"ProductsNumber", {0, 1'000}},
        {"productCount", {0, 1'000}},
        {"ProductCount", {0, Lists}},
        {"Usages", {0, Lists}},
        {"Level", {0, 10'000}},
        {"Exp", {0, 10'000}}, // Every level it is over gives a level-up with its rewards, one after the other.
        {"LicensesSeenAtLevel", {0, 10'000}},
        {"ServicesSeenAtLevel", {0, 10'000}},
        {"ExpansionsSeenAtLevel", {0, 10'000}},
        {"ItemsSold", {0, Totals}},
        {"FloorDirtCounter", {0, Totals}},
        {"FloorFullyCleanedCounter", {0, Totals}},
        {"TotalCheckoutsToTrigger", {0, Totals}},
        {"TotalGiftBoxesSpawned", {0, Totals}},
        {"LastSeenCheckouts", {0, Totals}},
        {"SpawnDay", {0, 1'000'000}},
        {"NextSpawnDay", {0, 1'000'000}},
        {"HiredOnDay", {0, 1'000'000}},
        {"Seed", {0, 1'000'000}}, // A worker's; it picks the name.
        {"Day", {0, 1'000'000}},  // Of a moment on the store's clock.
        {"LastSeenTimestamp", {0, LatestUnixSecond}},
        {"ticks", {0, LatestTicks}},
        {"newQuestsTimeTicks", {0, LatestTicks}},
    };
    return limits;
}

// Makes one pass over one save. It keeps only a view of source, whose text has to outlive the
// pass.
class Bounder {
public:
    explicit Bounder(std::string_view source) : source(source) {}

    int out = 0;

    // Numbers are told by their exact type, classes and lists lead to further calls, and other
    // values, such as a bool, pass untouched. The place grows on the way down and serves the log,
    // while name finds the limit: at Warehouse/WarehouseProducts/Product_7.ProductCount the name
    // is ProductCount.
    void Visit(const std::string& place, std::string_view name, base::Instance value) {
        if (value.type == &base::TypeOf<int>())
            Bound<int>(place, name, value.address);
        else if (value.type == &base::TypeOf<std::int64_t>())
            Bound<std::int64_t>(place, name, value.address);
        else if (value.type == &base::TypeOf<float>())
            BoundFraction(place, name, *static_cast<float*>(value.address));
        else if (value.type->kind == base::Type::Kind::Class)
            value.type->ForEachField(value.address, [&](const base::Field& field, base::Instance member) {
                Visit(place + "." + field.name, field.name, member);
            });
        else if (value.type->kind == base::Type::Kind::List)
            value.type->forEach(value.address, [&, index = 0](std::string_view, base::Instance item) mutable {
                // Items keep the name of their list, so a limit on a list of numbers would hold
                // for each item.
                Visit(fmt::format("{}[{}]", place, index++), name, item);
            });
    }

private:
    template <class T>
    void Bound(const std::string& place, std::string_view name, void* address) {
        const SaveLimit* limit = FindSaveLimit(name);
        T& number = *static_cast<T*>(address);
        if (!limit || (number >= limit->lowest && number <= limit->highest))
            return;
        // Compared as 64 bits, because some limits do not fit an int. A Usages of 2,000,000
        // becomes 1,000,000, and one of -5 becomes 0.
        const T bounded = static_cast<T>(std::clamp<std::int64_t>(number, limit->lowest, limit->highest));
        base::LogError("{}: {} is {}, outside {} to {}; it reads as {}.", source, place, number, limit->lowest,
                       limit->highest, bounded);
        number = bounded;
        ++out;
    }

    void BoundFraction(const std::string& place, std::string_view name, float& number) {
        const SaveLimit* limit = FindSaveLimit(name);
        if (!limit)
            return;
        const auto lowest = static_cast<float>(limit->lowest), highest = static_cast<float>(limit->highest);
        // NaN fails both comparisons and so goes on to be replaced.
        if (number >= lowest && number <= highest)
            return;
        // Under the DayTime row 90,000 reads as 86,400. NaN is not above highest, so it reads as
        // the lowest end; std::clamp would let it through.
        const float bounded = number > highest ? highest : lowest;
        base::LogError("{}: {} is {}, outside {} to {}; it reads as {}.", source, place, number, limit->lowest,
                       limit->highest, bounded);
        number = bounded;
        ++out;
    }

    std::string_view source;
};

} // namespace

const SaveLimit* FindSaveLimit(std::string_view name) {
    return Limits().Find(name);
}

// The result counts numbers, not records: a record with two fields out of range adds 2.
int BoundSavedNumbers(engine::RecordDatabase& save, std::string_view source) {
    Bounder bounder(source);
    for (const auto& [table, entries] : save.Tables()) {
        for (const auto& [entry, values] : entries) {
            for (const auto& [name, value] : values)
                bounder.Visit(fmt::format("{}/{}/{}", table, entry, name), name, {value.type, value.object.get()});
        }
    }
    return bounder.out;
}

} // namespace game
