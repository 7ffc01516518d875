#pragma once
// The host's GPS data block (host/gps_data.h): the head with the next
// waypoint index, the waypoint count and the address of the waypoint array,
// and one 64-byte record per waypoint.
#include <cstdint>
#include <string>
#include <vector>

#include "host/gps_data.h"

namespace simhost {

struct Waypoint {
    std::string ident;       // at most 8 characters
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
};

class GpsDataBlock {
  public:
    // The head, rounded up to a multiple of 8 bytes.
    static constexpr uint32_t kHeaderSize = (host::gps::kMinimumBlockSize + 7) / 8 * 8;
    static constexpr uint32_t kRecordSize = host::gps::kRecordSize;

    GpsDataBlock();
    void setPlan(const std::vector<Waypoint>& waypoints);
    void setNextIndex(int32_t index);
    void* data() { return header_.data(); }

  private:
    std::vector<uint8_t> header_;
    std::vector<uint8_t> records_;
};

}  // namespace simhost
