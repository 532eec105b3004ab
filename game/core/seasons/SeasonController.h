/*
 * Holds the base for scene changes tied to a seasonType, and the Christmas one, which does its
 * work by overriding Activate.
 */
#pragma once

#include "game/core/Enums.h"
#include "game/core/catalogue/SongData.h"

namespace engine {
class SunLight;
}

namespace game {

/// Dresses the scene for one season.
class SeasonController : public Component {
public:
    static void Describe(TypeBuilder<SeasonController>& type);
    // Does nothing by default, so a plain SeasonController suits a season that leaves the scene as
    // it is.
    virtual void Activate() {}

    SeasonType seasonType{};
};

class ChristmasSeasonController : public SeasonController {
public:
    static void Describe(TypeBuilder<ChristmasSeasonController>& type);
    void Activate() override;

private:
    Ref<SceneObject> snowEffect;
    Ref<SceneObject> sceneDecorations;
    Ref<engine::SunLight> directionalLight;
    Color sceneLight;
    std::shared_ptr<SongData> defaultSong;
};

} // namespace game
