#pragma once
// The configuration store's format, defined once: the zentra module reads
// the store, the store tool writes it and simhost checks one that failed to
// load (docs/configuration-store.md).
#include <cstddef>
#include <cstdint>

namespace host {

// Where the module looks, relative to the simulator's folder.
inline constexpr const char* kConfigStoreFile = "Calvera/F16.bin";
inline constexpr size_t kConfigStoreMaxBytes = 40960;  // the module reads no more

// Every byte is XOR-ed with this key, byte i with key byte i mod 30.
inline constexpr uint8_t kConfigStoreKey[] = {
    0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xF4, 0x6B, 0x90, 0x3D, 0xA7, 0x0C, 0xE5, 0x72, 0x49, 0xB8,
    0x16, 0xDF, 0x84, 0x2B, 0x63, 0xCA, 0x1F, 0x95, 0x7E, 0x38, 0xB1, 0x04, 0xED, 0x56, 0xA2,
};
inline constexpr size_t kConfigStoreKeyLength = sizeof kConfigStoreKey;

inline constexpr uint8_t configStoreKeyByte(size_t offset) {
    return kConfigStoreKey[offset % kConfigStoreKeyLength];
}

// The last of n stored bytes holds the 8-bit sum of the plain bytes before it.
inline constexpr bool configStoreCheckMatches(const uint8_t* stored, size_t n) {
    if (stored == nullptr || n < 2) return false;
    uint8_t sum = 0;
    for (size_t i = 0; i + 1 < n; ++i)
        sum = static_cast<uint8_t>(sum + (stored[i] ^ configStoreKeyByte(i)));
    return sum == static_cast<uint8_t>(stored[n - 1] ^ configStoreKeyByte(n - 1));
}

}  // namespace host
