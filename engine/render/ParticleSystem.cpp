/*
 * Simulates particles in small steps. Begin turns emission and updating on, OnUpdate then calls
 * Advance with each frame's time, and Advance ages, moves, emits and removes particles. Updating
 * switches itself off once emission has ended and the last particle is gone, so Begin has to turn
 * it on again.
 */
#include "engine/render/ParticleSystem.h"

#include "base/types/TypeBuilder.h"

namespace engine {
namespace {

constexpr float PrewarmStep = 0.1f;

base::ProcessState<unsigned> lastSeed;

} // namespace

void ParticleSystem::Describe(base::TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("loops", &ParticleSystem::loops)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("area", &ParticleSystem::area)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sway", &ParticleSystem::sway)
        .Field("growth", &ParticleSystem::growth)
        .Field("outdoorsOnly", &ParticleSystem::outdoorsOnly)
        .Field("color", &ParticleSystem::color)
        .Field("softness", &ParticleSystem::softness)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("glow", &ParticleSystem::glow);
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>())
        system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>())
        system->particles.clear();
}

void ParticleSystem::OnEnabled() {
    ActiveList::OnEnabled();
    // Each enabling takes the next count, so systems with equal settings that start together do
    // not scatter alike.
    scatter.seed(++*lastSeed * 7919);
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisabled() {
    ActiveList::OnDisabled();
    emitting = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    // Read before emitting is set, since IsPlaying() would be true afterwards. A system that is
    // already playing is not warmed up again.
    const bool warmUp = prewarm && !IsPlaying();
    emitting = true;
    // Running for the longest lifetime fills the air as in steady play: with lifetime.y at 2 that
    // is about twenty steps.
    for (float time = 0; warmUp && time < lifetime.y; time += PrewarmStep)
        Advance(PrewarmStep);
    // Set after the warm-up, which thus takes nothing off the duration.
    elapsed = 0;
    SetUpdating(true);
}

void ParticleSystem::OnUpdate() {
    Advance(Clock::DeltaTime());
    elapsed += Clock::DeltaTime();
    if (!loops && elapsed >= duration)
        emitting = false;
    if (!IsPlaying())
        SetUpdating(false);
}

void ParticleSystem::Advance(float seconds) {
    const auto move = [this](Particle& particle, float step) {
        particle.age += step;
        // The floor of 0 stops a particle under strong drag instead of turning it back: drag 3
        // over a step of 0.5 would give a factor of -0.5.
        particle.velocity = particle.velocity * std::max(0.0f, 1 - drag * step) - Vec3::Up * (gravity * step);
        particle.position += particle.velocity * step;
        if (sway > 0) {
            const float angle = particle.phase + particle.age * 2;
            particle.position += Vec3{std::sin(angle), 0, std::cos(angle * 0.7f)} * (sway * step);
        }
    };
    // Particles already out move first, so new ones get only their own head start. At rate 30 and
    // a step of 0.05, owed grows from 0 to 1.5: one particle starts 0.5 / 30 seconds along, and
    // 0.5 is carried over.
    for (Particle& particle : particles)
        move(particle, seconds);
    // Each starts at its own moment within the step, or a slow frame would send them out in clumps.
    for (owed += emitting ? rate * seconds : 0; owed >= 1; --owed)
        move(particles.emplace_back(NewParticle()), (owed - 1) / rate);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const Vec2 half{-0.5f, 0.5f};
    const Vec3 start = Vec3{Between(half), Between(half), Between(half)} * area;
    // The root spreads directions evenly over the cone's disc; without it they would crowd around
    // the axis. A draw of 0.25 gives half the spread.
    const float tilt = base::Radians(spread) * std::sqrt(Between({0, 1}));
    const float turn = Between({0, 2 * base::Pi});
    const Vec3 direction{std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
    return {.position = Object().World().Point(start),
            .velocity = Object().Rotation() * direction * Between(speed),
            .lifetime = Between(lifetime),
            .size = Between(size),
            .phase = Between({0, 20})};
}

float ParticleSystem::Between(Vec2 range) {
    return base::Lerp(range.x, range.y, float(scatter()) / float(std::minstd_rand::max()));
}

} // namespace engine
