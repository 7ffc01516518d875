/*
 * Scrambles and unscrambles the configuration store one byte at a time, XOR-ing byte i with the
 * host's key byte i.
 */
#include "zentra/config/store_codec.h"

namespace zentra {

uint8_t storeKeyByte(size_t offset) { return host::configStoreKeyByte(offset); }

std::vector<uint8_t> packStore(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() + 2);
    uint8_t sum = kStoreHeaderByte;
    out.push_back(kStoreHeaderByte ^ storeKeyByte(0));
    for (size_t i = 0; i < text.size(); ++i) {
        const auto plain = static_cast<uint8_t>(text[i]);
        sum = static_cast<uint8_t>(sum + plain);
        out.push_back(plain ^ storeKeyByte(i + 1));
    }
    // The check byte sits at index text.size() + 1 and is keyed with that index. For a one-byte
    // text the store is 3 bytes long, and the check byte uses key byte 2.
    out.push_back(sum ^ storeKeyByte(out.size()));
    return out;
}

bool unscrambleStore(uint8_t* bytes, size_t n) {
    if (bytes == nullptr) return false;
    // Fewer than two bytes hold no check byte: not a store.
    const bool sound = host::configStoreCheckMatches(bytes, n);
    // The check runs first, on the bytes as stored. The loop then leaves the last byte scrambled.
    for (size_t i = 0; i + 1 < n; ++i) bytes[i] ^= storeKeyByte(i);
    return sound;
}

}  // namespace zentra
