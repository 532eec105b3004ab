/*
 * Plays clips by name through a Playback made on first use, with a queue of clips to follow.
 * Starting or queueing turns updates on, and OnUpdate turns them off once nothing plays.
 */
#include "engine/animation/ClipPlayer.h"

#include "base/types/TypeBuilder.h"

namespace engine {

void ClipPlayer::Describe(base::TypeBuilder<ClipPlayer>& type) {
    type.Field("defaultClip", &ClipPlayer::defaultClip).Field("speed", &ClipPlayer::speed);
}

Playback& ClipPlayer::Player() {
    return playback ? *playback : playback.emplace(Object());
}

std::vector<std::string> ClipPlayer::ClipNames() {
    std::vector<std::string> names;
    for (const Clip& clip : Player().Clips())
        names.push_back(clip.name);
    return names;
}

void ClipPlayer::Play() {
    if (!defaultClip.empty())
        Play(defaultClip);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    // Looked up before the queue is cleared, so an unknown name leaves the queue as it was.
    const Clip& clip = Player().Find(name);
    queue.clear();
    if (playback->Current() != &clip)
        playback->Start(clip, seconds);
    SetUpdating(true);
}

void ClipPlayer::CrossFadeQueued(std::string_view name, float seconds) {
    queue.push_back({&Player().Find(name), seconds});
    SetUpdating(true);
}

void ClipPlayer::Stop() {
    queue.clear();
    Player().Stop();
}

void ClipPlayer::OnStarted() {
    if (!IsPlaying())
        Play();
}

void ClipPlayer::OnUpdate() {
    if (playback)
        playback->Advance(Clock::DeltaTime(), speed);
    // A filled queue implies a playback, since queueing creates it. With no clip the time left is
    // 0 and the queue starts at once; a looping clip never runs out, so the queue waits.
    if (!queue.empty() && playback->TimeLeft() <= 0) {
        playback->Start(*queue.front().clip, queue.front().fade);
        queue.erase(queue.begin());
    }
    if (!IsPlaying())
        SetUpdating(false);
}

} // namespace engine
