#include "platform/audio/wave_format.h"

namespace platform::audio {

namespace {

bool isPcmTag(const WaveFormat& f) {
    if (f.formatTag == kFormatPcm) return true;
    // Extensible: valid bits (2), channel mask (4), then the sub-format
    // GUID, whose first word is the plain format tag.
    return f.formatTag == kFormatExtensible && f.extra.size() >= 22 &&
           (f.extra[6] | (f.extra[7] << 8)) == kFormatPcm;
}

}  // namespace

bool isPlayableFormat(const WaveFormat& f) {
    if (!isPcmTag(f)) return false;
    if (f.channels < 1 || f.channels > 2) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    if (f.samplesPerSec < 1000 || f.samplesPerSec > 192000) return false;
    return f.blockAlign == f.channels * f.bitsPerSample / 8;
}

uint8_t silenceByte(const WaveFormat& f) { return f.bitsPerSample == 8 ? 0x80 : 0x00; }

}  // namespace platform::audio
