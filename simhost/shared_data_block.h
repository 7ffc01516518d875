#pragma once
// The host's stand-in publisher of the shared data block (host/shared_data.h).
// Gauges read and write it; the host writes a field only when a scenario sets
// it, so what a gauge wrote stays until then.
#include <cstdint>
#include <span>
#include <string_view>

#include "host/shared_data.h"

namespace simhost {

using host::SharedField;
using host::SharedFieldType;

std::span<const SharedField> sharedFields();
const SharedField* findSharedField(std::string_view name);

class SharedDataBlock {
  public:
    static constexpr size_t kSize = 256;  // the named fields end at byte 88

    SharedDataBlock();
    void set(const SharedField& field, double value);
    double get(const SharedField& field) const;
    void* data() { return &block_; }

  private:
    // Bytes past the named fields are the publisher's own: zero here.
    struct Block {
        host::SharedData fields;
        uint8_t publisherOwn[kSize - sizeof(host::SharedData)];
    };
    static_assert(sizeof(Block) == kSize);
    alignas(8) Block block_;
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(&block_); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(&block_); }
};

}  // namespace simhost
