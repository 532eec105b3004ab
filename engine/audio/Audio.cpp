/*
 * Keeps one OpenAL output for the process, either a real device or a loopback device that mixes
 * into memory. Both ways of opening go through the same holder, which closes whatever was open
 * before. Clips ask IsOpen to decide whether to decode their samples, so the output has to be open
 * before they load if they are to be heard.
 */
#include "engine/audio/Audio.h"

#include "base/ProcessState.h"
#include "base/types/TypeBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

struct Output {
    ~Output() { Close(); }

    bool Open(ALCdevice* opened, const ALCint* attributes) {
        Close();
        device = opened;
        context = device ? alcCreateContext(device, attributes) : nullptr;
        return context && alcMakeContextCurrent(context);
    }

    // The order matters: the context stops being current before it is destroyed, and its device
    // closes after it. The exchanges leave null behind, so a second Close does nothing.
    void Close() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(std::exchange(context, nullptr));
        }
        if (device)
            alcCloseDevice(std::exchange(device, nullptr));
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};
base::ProcessState<Output> output;

} // namespace

bool Audio::OpenDevice() {
    // Having no device is not worth the complaints that the drivers write straight to the terminal.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return output->Open(device, nullptr);
}

void Audio::OpenLoopback() {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
    if (!output->Open(alcLoopbackOpenDeviceSOFT(nullptr), format))
        throw base::Error("The sound library cannot mix into memory.");
}

bool Audio::IsOpen() {
    return output->context != nullptr;
}

std::vector<float> Audio::Mix(float seconds) {
    // The output is mono, so one float is one frame: 0.5 seconds gives 22050 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * SampleRate));
    alcRenderSamplesSOFT(output->device, samples.data(), static_cast<int>(samples.size()));
    return samples;
}

void RegisterAudioTypes() {
    base::RegisterType<AudioSource>("AudioSource");
    Resources::SetLoader(base::TypeOf<AudioClip>(), &AudioClip::Load);
}

} // namespace engine
