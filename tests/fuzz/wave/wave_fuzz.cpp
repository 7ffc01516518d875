// The input is a module's wave resource: it is read, loaded into a clip when
// it reads, and played for a moment into a null output.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "platform/win32/resources.h"
#include "sound/sound_device.h"
#include "sound/wave_source.h"

namespace {

const int kModuleTag = 0;
const void* const kModule = &kModuleTag;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sound::WaveSource source;
    if (source.openBytes(data, size) != sound::kOk) return 0;
    // Reading the data in uneven steps gives exactly its size.
    std::vector<uint8_t> out(7);
    uint32_t total = 0;
    while (uint32_t n = source.read(out.data(), 7)) total += n;
    if (total != source.dataSize()) std::abort();

    // Own copy: the registration keeps a pointer.
    const std::vector<uint8_t> bytes(data, data + size);
    const platform::win32::ResourceEntry entry{4096, "WAVE", bytes.data(), bytes.size()};
    platform::win32::registerResources(kModule, &entry, 1);
    platform::audio::setOutput(platform::audio::makeNullOutput(16000));
    {
        sound::SoundDevice device;
        device.create(kModule, sound::kCooperationPriority);
        std::unique_ptr<sound::SoundClip> clip;
        if (device.createClip(&clip, 4096, kModule, sound::kClipVolumeControl, 2) == sound::kOk) {
            clip->play(0, sound::kPlayLooping, -600, sound::kKeepFrequency, 0);
            clip->play(0, 0, 0, sound::kKeepFrequency, 0);
            platform::audio::advanceTo(0.05);
            clip->stop();
        }
    }
    platform::audio::setOutput(nullptr);
    platform::win32::unregisterResources(kModule);
    return 0;
}
