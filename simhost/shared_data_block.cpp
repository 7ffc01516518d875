/*
 * Reads and writes named fields of a 256-byte, zero-initialized block. Each field is a four-byte
 * value at its own byte offset, converted to and from double according to the field's type. A
 * field is first looked up by name with findSharedField, then passed to set or get. The block's
 * address, from data(), is what gauges are given to read and write directly.
 */
#include "simhost/shared_data_block.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace simhost {

std::span<const SharedField> sharedFields() { return host::kSharedFields; }

// Linear search with an exact, case-sensitive name match; an unknown name gives null.
const SharedField* findSharedField(std::string_view name) {
    for (const SharedField& f : sharedFields()) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// Value-initializing block_ zeroes every byte, the publisher's own tail included.
SharedDataBlock::SharedDataBlock() : block_{} {}

void SharedDataBlock::set(const SharedField& field, double value) {
    uint8_t* at = bytes() + field.offset;
    switch (field.type) {
        case SharedFieldType::Float: {
            float f = static_cast<float>(value);
            std::memcpy(at, &f, 4);
            break;
        }
        case SharedFieldType::Int32: {
            // Out of range the conversion is undefined: values saturate.
            const double whole = std::isfinite(value) ? std::trunc(value) : 0.0;
            // Truncates toward zero, then saturates: 3.9 gives 3, -3.9 gives -3, 1e12 gives
            // 2147483647, and NaN or infinity gives 0.
            int32_t i = static_cast<int32_t>(std::clamp(whole, -2147483648.0, 2147483647.0));
            std::memcpy(at, &i, 4);
            break;
        }
        case SharedFieldType::UInt32: {
            // Zero, negative, NaN and infinite inputs all give 0; 5.7 gives 5; anything above the
            // 32-bit maximum saturates to 4294967295.
            uint32_t u = (std::isfinite(value) && value > 0)
                             ? static_cast<uint32_t>(std::fmin(std::trunc(value), 4294967295.0))
                             : 0u;
            std::memcpy(at, &u, 4);
            break;
        }
    }
}

double SharedDataBlock::get(const SharedField& field) const {
    const uint8_t* at = bytes() + field.offset;
    switch (field.type) {
        case SharedFieldType::Float: {
            float f;
            std::memcpy(&f, at, 4);
            return f;
        }
        case SharedFieldType::Int32: {
            int32_t i;
            std::memcpy(&i, at, 4);
            return i;
        }
        case SharedFieldType::UInt32: {
            uint32_t u;
            std::memcpy(&u, at, 4);
            return u;
        }
    }
    // Reached only for a type value outside the three handled above.
    return 0.0;
}

}  // namespace simhost
