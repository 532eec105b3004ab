/*
 * Works out a salary from a seeded draw whose range moves with the number of hires, then scales it
 * by work speed and remaining hours where those options are on. The result is clamped between 0
 * and the maximum.
 */
#include "game/store/workers/WorkerSalaryGenerator.h"

#include "base/types/TypeBuilder.h"
#include "game/core/save/DataSaver.h"

namespace game {

void WorkerSalaryGeneratorBasedOnHireCounter::Describe(TypeBuilder<WorkerSalaryGeneratorBasedOnHireCounter>& type) {
    using Self = WorkerSalaryGeneratorBasedOnHireCounter;
    type.Base<WorkerSalaryGenerator>()
        .Field("baseRange", &Self::baseRange)
        .Field("minMaxIncrementsPerHire", &Self::minMaxIncrementsPerHire)
        .Field("maxSalary", &Self::maxSalary)
        .Field("workSpeedAffectsSalary", &Self::workSpeedAffectsSalary)
        .Field("workTimeAffectsSalary", &Self::workTimeAffectsSalary)
        .Field("workTimeSalaryMultiplierTimeRange", &Self::workTimeSalaryMultiplierTimeRange)
        .Field("workTimeSalaryMultiplierRange", &Self::workTimeSalaryMultiplierRange);
}

int WorkerSalaryGeneratorBasedOnHireCounter::Generate(int seed, int workHours, float workSpeed) const {
    float salary = float(DrawBaseSalary(seed));
    if (workSpeedAffectsSalary)
        salary = std::ceil(salary * workSpeed);

    const Vec2 hours = workTimeSalaryMultiplierTimeRange;
    // Above the top of the hour range the salary stays unscaled. With hours 2 to 10 and
    // multipliers 0.5 to 1, 6 hours give a share of 0.5 and a multiplier of 0.75, so 100 becomes
    // 75.
    if (workTimeAffectsSalary && float(workHours) <= hours.y) {
        const float share = base::InverseLerp(hours.x, hours.y, float(workHours));
        salary =
            std::ceil(salary * base::Lerp(workTimeSalaryMultiplierRange.x, workTimeSalaryMultiplierRange.y, share));
    }
    return std::clamp(int(salary), 0, maxSalary);
}

int WorkerSalaryGeneratorBasedOnHireCounter::DrawBaseSalary(int seed) const {
    // A base of 10 to 20 with increments of 1 and 2 becomes 13 to 26 after 3 hires.
    const Vec2 range = baseRange + minMaxIncrementsPerHire * float(DataSaver::Instance()->GetHireCount());
    // The random state is shared, so it is put back after the draw to keep this seed from steering
    // other random numbers.
    const Random::State saved = Random::SaveState();
    Random::Seed(seed);
    const int salary = Random::Range(int(range.x), int(range.y) + 1);
    Random::RestoreState(saved);
    return salary;
}

} // namespace game
