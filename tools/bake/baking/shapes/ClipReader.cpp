/*
 * Reads the lines of a clip into keyed tracks for the nodes of a model. ReadClip samples each
 * line's curve at evenly spaced keys and adds the result to a track that TrackOf starts at the
 * node's rest pose, so several lines for one node build on each other in the order written.
 * HoldUnkeyedNodes needs all clips to be read first, as it compares their tracks.
 */
#include "tools/bake/baking/shapes/ClipReader.h"

namespace bake {
namespace {

using base::Vec3;

constexpr float KeysPerSecond = 20;

/// A Catmull-Rom curve at `progress` from 0 to 1. A loop's last value runs on into its first.
Vec3 Sample(const std::vector<Vec3>& values, float progress, bool loops) {
    const int count = int(values.size());
    // With three values and a progress of 0.5, a loop has three stretches and lands at 1.5,
    // halfway from the second value to the third. Without a loop there are two stretches and it
    // lands at 1, on the second value.
    const float place = progress * float(loops ? count : count - 1);
    const auto at = [&](int offset) {
        const int index = int(place) + offset;
        return values[loops ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    const float t = place - std::floor(place);
    const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
    // Two equal values in a row hold still, where the curve could swing past them.
    if (b == c)
        return b;
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

engine::ClipTrack& TrackOf(engine::Clip& clip, const engine::ModelFile& model, int node, int keyCount) {
    if (const auto found = std::ranges::find(clip.tracks, node, &engine::ClipTrack::node); found != clip.tracks.end())
        return *found;
    engine::ClipTrack& track = clip.tracks.emplace_back(engine::ClipTrack{node});
    for (int key = 0; key < keyCount; ++key)
        track.keys.push_back({clip.length * float(key) / float(std::max(1, keyCount - 1)), model.nodes[node].position,
                              model.nodes[node].rotation});
    return track;
}

} // namespace

engine::Clip ReadClip(const Command& command, const engine::ModelFile& model) {
    engine::Clip clip{command.Text(0), command.Number(1), command.Has("loop")};
    command.ForEachChild([&](const Command& line) {
        const auto node = std::ranges::find(model.nodes, line.Text(0), &engine::ModelNode::name);
        if (node == model.nodes.end() || (line.Keyword() != "turn" && line.Keyword() != "move"))
            line.Fail("expected 'turn' or 'move' and a node from further up");
        std::vector<Vec3> values{line.Triple(1)};
        for (size_t i = 2; i < line.ArgumentCount(); ++i)
            values.push_back(line.Triple(i));
        // A clip of one second gets 22 keys, the first at 0 and the last exactly at its end.
        const int keyCount = int(clip.length * KeysPerSecond) + 2;
        for (engine::PoseKey& key : TrackOf(clip, model, int(node - model.nodes.begin()), keyCount).keys) {
            const Vec3 offset = Sample(values, key.time / clip.length, clip.loops);
            if (line.Keyword() == "turn")
                key.rotation = key.rotation * base::Quat::Euler(offset);
            else
                key.position += offset;
        }
    });
    return clip;
}

void HoldUnkeyedNodes(engine::ModelFile& model) {
    std::set<int> moved;
    for (const engine::Clip& clip : model.clips)
        for (const engine::ClipTrack& track : clip.tracks)
            moved.insert(track.node);
    // One key holds a node at rest; a track that already exists is left as it is.
    for (engine::Clip& clip : model.clips)
        for (const int node : moved)
            TrackOf(clip, model, node, 1);
}

} // namespace bake
