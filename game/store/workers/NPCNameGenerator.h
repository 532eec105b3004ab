#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// A data asset that names a character.
class NPCNameGenerator {
public:
    virtual ~NPCNameGenerator() = default;
    virtual std::string Generate(int seed) const = 0;
};

/// Picks one of a run of numbered entries of the string table.
class NPCLocalizedNameGeneratorFromRange : public NPCNameGenerator {
public:
    static void Describe(TypeBuilder<NPCLocalizedNameGeneratorFromRange>& type);

    std::string Generate(int seed) const override;

private:
    std::string keyPrefix = "WORKER_NAME_";
    Vec2 minMaxInclusive{1, 5};
};

} // namespace game
