#pragma once

#include "engine/render/ActiveList.h"
#include "engine/render/Gradient.h"

#include <random>

namespace engine {

/// Emits soft discs along its object's forward axis; once out they move in world space. Play, Stop and Clear also
/// reach the systems below the object, so that flames and their smoke are one effect.
class ParticleSystem : public ActiveList<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float phase = 0; ///< Of its sway.
    };

    static void Describe(base::TypeBuilder<ParticleSystem>& type);

    /// Emits from now on, for the whole duration again if it already was.
    void Play();
    /// Emits no more; what is in the air lives out its time.
    void Stop();
    /// Removes what is in the air.
    void Clear();
    /// Emitting, or something is still in the air.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    void OnEnabled() override;
    void OnDisabled() override;

    float duration = 1; ///< Seconds of emission, unless it loops.
    bool loops = true;
    bool playOnEnable = false;
    bool prewarm = false; ///< Starts as if it had long been playing.
    float rate = 30;      ///< Particles a second.

    // Each pair is the lowest and highest value of a new particle.
    Vec2 lifetime{1, 1};   ///< Seconds.
    Vec2 speed{1, 1};      ///< Metres a second.
    Vec2 size{0.1f, 0.1f}; ///< Metres across.

    Vec3 area;                 ///< The box around the object that particles start in.
    float spread = 10;         ///< Degrees off the forward axis, at most.
    float gravity = 0;         ///< Metres a second squared, downward.
    float drag = 0;            ///< The share of its speed that a particle loses in a second.
    float sway = 0;            ///< Metres a second of drifting from side to side.
    float growth = 1;          ///< The size at the end of a life, over that at its start.
    bool outdoorsOnly = false; ///< Not drawn inside a room.

    Gradient color;        ///< Over a particle's life.
    float softness = 0.7f; ///< The share of the radius over which the edge fades.
    float stretch = 0;     ///< Seconds of its travel that a particle is drawn out over.
    float glow = 0;        ///< Above 0 it needs no light; towards 1 it adds to what is behind rather than covers it.

private:
    void OnUpdate() override;
    void Begin();
    void Advance(float seconds);
    Particle NewParticle();
    float Between(Vec2 range);

    std::vector<Particle> particles;
    std::minstd_rand scatter; ///< Its own, so that an effect never changes what happens in the game.
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace engine
