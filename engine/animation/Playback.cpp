/*
 * Poses the nodes of a model's rig from one clip at a time. Start records the present pose and
 * matches the clip's tracks to channels; Advance then samples each track and blends it with the
 * recorded pose until the fade is over. Clips and tracks are held by pointer, so the model must
 * keep them in place.
 */
#include "engine/animation/Playback.h"

#include "base/Errors.h"

namespace engine {
namespace {

PoseKey Blend(const PoseKey& a, const PoseKey& b, float share) {
    return {0, base::Lerp(a.position, b.position, share), Slerp(a.rotation, b.rotation, share),
            base::Lerp(a.scale, b.scale, share)};
}

// Needs at least one key. Before the first key and after the last the pose is held; between keys
// at 1 and 2, time 1.5 blends them half and half.
PoseKey Sample(const ClipTrack& track, float time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &PoseKey::time);
    if (next == track.keys.begin())
        return *next;
    const PoseKey& last = next[-1];
    return next == track.keys.end() ? last : Blend(last, *next, base::InverseLerp(last.time, next->time, time));
}

} // namespace

Playback::Playback(const SceneObject& object) {
    Ref<Rig> rig = object.GetInChildren<Rig>();
    if (!rig && !(rig = object.GetInChildren<Rig>(true)))
        return;
    model = rig->model;
    // One channel for each node that some clip moves, so that a new clip can also bring back nodes
    // which it does not move itself.
    for (const Clip& each : model->Clips()) {
        for (const ClipTrack& track : each.tracks) {
            if (std::ranges::find(channels, track.node, &Channel::node) == channels.end())
                channels.push_back({rig->nodes[track.node], track.node});
        }
    }
}

std::span<const Clip> Playback::Clips() const {
    return model ? model->Clips() : std::span<const Clip>();
}

const Clip& Playback::Find(std::string_view name) const {
    const auto found = std::ranges::find(Clips(), name, &Clip::name);
    if (found == Clips().end())
        throw base::ArgumentError(fmt::format("The model has no clip \"{}\".", name));
    return *found;
}

float Playback::TimeLeft() const {
    if (!clip)
        return 0;
    return clip->loops ? std::numeric_limits<float>::infinity() : clip->length - time;
}

void Playback::Start(const Clip& next, float fadeSeconds) {
    clip = &next;
    time = 0;
    fadeTime = fadeLeft = fadeSeconds;
    for (Channel& channel : channels) {
        const auto track = std::ranges::find(next.tracks, channel.node, &ClipTrack::node);
        channel.track = track != next.tracks.end() ? &*track : nullptr;
        // A node without a track in the new clip fades back to its rest pose.
        channel.returning = !channel.track;
        if (const Ref<SceneObject>& object = channel.object)
            channel.from = {0, object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    }
}

void Playback::Advance(float seconds, float speed) {
    if (!clip)
        return;
    // Speed scales the clip's time but not the fade, which runs in plain seconds.
    time += seconds * speed;
    time = clip->loops ? base::Repeat(time, clip->length) : std::min(time, clip->length);
    fadeLeft -= seconds;

    for (Channel& channel : channels) {
        if (!channel.object || !(channel.track || channel.returning))
            continue;
        PoseKey pose = channel.track ? Sample(*channel.track, time) : RestPose(channel);
        // The share is that of the old pose: with 0.1 s left of 0.3 s it is a third. A fade of 0
        // never gets here, so nothing divides by zero.
        if (fadeLeft > 0)
            pose = Blend(pose, channel.from, fadeLeft / fadeTime);
        else
            channel.returning = false;
        channel.object->SetLocalPosition(pose.position);
        channel.object->SetLocalRotation(pose.rotation);
        channel.object->SetLocalScale(pose.scale);
    }
    // A clip shorter than its fade holds its last pose until the fade is done.
    if (TimeLeft() <= 0 && fadeLeft <= 0)
        Stop();
}

PoseKey Playback::RestPose(const Channel& channel) const {
    const ModelNode& node = model->Nodes()[channel.node];
    return {0, node.position, node.rotation, node.scale};
}

} // namespace engine
