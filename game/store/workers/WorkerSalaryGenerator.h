#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// A data asset that says what a candidate asks for a shift.
class WorkerSalaryGenerator {
public:
    virtual ~WorkerSalaryGenerator() = default;
    /// In dollars. The same candidate always names the same sum.
    virtual int Generate(int seed, int workHours, float workSpeed) const = 0;
};

/// Candidates ask for more the more of them have been hired before.
class WorkerSalaryGeneratorBasedOnHireCounter : public WorkerSalaryGenerator {
public:
    static void Describe(TypeBuilder<WorkerSalaryGeneratorBasedOnHireCounter>& type);

    int Generate(int seed, int workHours, float workSpeed) const override;

private:
    int DrawBaseSalary(int seed) const;

    // Each pair is the low and the high end.
    Vec2 baseRange{90, 120};
    Vec2 minMaxIncrementsPerHire{0, 20};
    int maxSalary = 300;
    bool workSpeedAffectsSalary = true;
    bool workTimeAffectsSalary = true;
    Vec2 workTimeSalaryMultiplierTimeRange{2, 6}; ///< Hours.
    Vec2 workTimeSalaryMultiplierRange{0.5f, 1};
};

} // namespace game
