/*
 * Declares an abstract audio service that plays sounds by key and returns a source for each
 * request, through which that one playback is tuned, paused or stopped. Mute and volume on the
 * service act on a SoundSelection instead, whose default alternative stands for everything. The
 * deprecated spellings are plain inline forwards, so an implementation overrides just the current
 * methods.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/core/services/CoreService.h"

#include <span>

namespace engine {
// The name alone is enough for the shared pointers below; code that uses a clip needs the full
// definition.
class AudioClip;
}

namespace Halvern::Assets {
class AssetBundle;
}

namespace Halvern::Audio {

// An empty SoundSelection means everything, but a value-initialised SoundType is Sfx, so the two
// defaults are not interchangeable.
enum class SoundType { Sfx, Music, Voice };

/// Everything, the sounds of one type, or those with one tag.
using SoundSelection = std::variant<std::monostate, SoundType, std::string>;

// Every member has a usable default, which is what lets the service's methods take `{}` for the
// options.
struct PlaybackOptions {
    float startTime = 0;
    std::string mixerGroup;
    Ref<engine::SceneObject> playOn;
    Callback<> playbackEnded;
};

class ICoreAudioSource {
public:
    virtual ~ICoreAudioSource() = default;
    virtual std::string Key() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual Ref<engine::SceneObject> Object() const = 0;
    virtual std::shared_ptr<engine::AudioClip> Clip() const = 0;
    [[deprecated("'clip' is obsolete. Use 'Clip' instead.")]] std::shared_ptr<engine::AudioClip> clip() const {
        return Clip();
    }

    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
    virtual int TimeSamples() const = 0;
    virtual void SetTimeSamples(int samples) = 0;
    virtual float SpatialBlend() const = 0;
    virtual void SetSpatialBlend(float value) = 0;
    virtual bool Spatialize() const = 0;
    virtual void SetSpatialize(bool value) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool value) = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool value) = 0;
    virtual bool IgnoreListenerPause() const = 0;
    virtual void SetIgnoreListenerPause(bool value) = 0;
    virtual std::string Tag() const = 0;
    virtual void SetTag(const std::string& value) = 0;

    // The callback comes first, so starting at 2 without one is written Play({}, 2).
    virtual void Play(Callback<> playbackEnded = {}, float startTime = 0) = 0;
    virtual void FadeIn(float fadeTime, Callback<> playbackEnded = {}) = 0;
    virtual void FadeOut(float fadeTime) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void SetAudioMixerGroup(const std::string& mixerGroup) = 0;
    virtual void ResetAudioMixerGroup() = 0;
    // The caller owns the buffer and its length sets how many samples fit. The method can be const
    // and still write, as a span does not protect its elements.
    virtual void GetSpectrumData(std::span<float> samples, int channel, int window) const = 0;

    Event<> SoundPlaybackStopped, ClipLoaded;
};

class IPredefinedSound {
public:
    virtual ~IPredefinedSound() = default;
    virtual void Play(Callback<> playbackEnded = {}) = 0;
};

class IPredefinedSounds {
public:
    virtual ~IPredefinedSounds() = default;
    virtual IPredefinedSound& ButtonClick() = 0;
};

class IAudioService : public virtual IAsyncCoreService {
public:
    using Keys = std::vector<std::string>;

    virtual Ref<ICoreAudioSource> Play(const std::string& key, const PlaybackOptions& options = {}) = 0;
    virtual Ref<ICoreAudioSource> FadeIn(const std::string& key, float fadeTime,
                                         const PlaybackOptions& options = {}) = 0;
    virtual Ref<ICoreAudioSource> GetAudioSource(const std::string& key, const PlaybackOptions& options = {}) = 0;
    virtual IPredefinedSounds& PredefinedSounds() = 0;
    // Takes the handle by non-const reference, so an implementation can empty the caller's copy.
    // The result of Play must first be put in a variable to be passed here.
    virtual void DeleteCoreAudioSource(Ref<ICoreAudioSource>& source) = 0;

    // SetMute(true) addresses everything and SetMute(true, SoundType::Music) one type; a fade for
    // everything needs the selection spelled out, as in SetMute(true, {}, 0.5f).
    virtual void SetMute(bool isMuted, const SoundSelection& sounds = {}, float fadeTime = 0) = 0;
    virtual void SetMuteTemporary(bool mute, float fadeTime = 0) = 0;
    [[deprecated("SetTemporaryMute is obsolete. Use SetMuteTemporary.")]] void SetTemporaryMute(bool mute,
                                                                                                float fadeTime = 0) {
        SetMuteTemporary(mute, fadeTime);
    }
    virtual bool IsMuted(const SoundSelection& sounds = {}) const = 0;
    virtual void SetVolume(float volume, const SoundSelection& sounds = {}) = 0;
    virtual float GetVolume(const SoundSelection& sounds = {}) const = 0;

    virtual Keys LoadAssetBundleSounds(const Assets::AssetBundle& bundle) = 0;
    // The keys arrive by reference, so copy them to use them after the callback.
    // UnloadAssetBundleSounds takes keys and not the bundle, so the caller has to keep them.
    virtual void LoadAssetBundleSoundsAsync(const Assets::AssetBundle& bundle, Callback<const Keys&> loaded) = 0;
    virtual void UnloadAssetBundleSounds(const Keys& keys) = 0;
    virtual void SetGlobalAudioMixerGroup(const std::string& mixerGroup) = 0;
    virtual void ResetOutputAudioMixerGroup() = 0;

    // One event for each form of SoundSelection: a tag, a type, or everything, which needs no
    // argument to name it.
    Event<const std::string&, bool> MutedAudioWithTag;
    Event<SoundType, bool> MutedAudioType;
    Event<bool> MutedAllAudio;
};

class IAudioModule : public virtual IAudioService {};

} // namespace Halvern::Audio
