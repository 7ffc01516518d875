/*
 * Lays out a GPS data block as raw bytes: a fixed-size header with its own size, the waypoint
 * count, a pointer to the record array and the next index, and an array of fixed-size records,
 * each holding its size, raw latitude, raw longitude and ident. The header's array pointer points
 * into records_, so every setPlan writes it again after records_ is reassigned.
 */
#include "simhost/gps_data_block.h"

#include <algorithm>
#include <cstring>

namespace simhost {
namespace {

namespace gps = host::gps;

template <typename T>
void put(std::vector<uint8_t>& bytes, size_t offset, T value) {
    // memcpy writes at any offset with no alignment needed; the offset must leave room for sizeof
    // value.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace

GpsDataBlock::GpsDataBlock() : header_(kHeaderSize, 0) {
    put<uint32_t>(header_, gps::kSizeOffset, kHeaderSize);
    // An empty plan gives a count of 0 and a null array pointer.
    setPlan({});
}

void GpsDataBlock::setPlan(const std::vector<Waypoint>& waypoints) {
    // Records start as zeros, so an ident shorter than its field is padded with zeros.
    records_.assign(waypoints.size() * kRecordSize, 0);
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const size_t at = i * kRecordSize;
        put<uint32_t>(records_, at + gps::kRecordSizeOffset, kRecordSize);
        put<int64_t>(records_, at + gps::kRecordLatitudeOffset,
                     host::gpsLatitudeRaw(waypoints[i].latitude));
        put<int64_t>(records_, at + gps::kRecordLongitudeOffset,
                     host::gpsLongitudeRaw(waypoints[i].longitude));
        const std::string& id = waypoints[i].ident;
        std::memcpy(records_.data() + at + gps::kRecordIdentOffset, id.data(),
                    std::min(id.size(), gps::kRecordIdentLength));
    }
    put<int32_t>(header_, gps::kCountOffset, static_cast<int32_t>(waypoints.size()));
    const uint8_t* array = records_.empty() ? nullptr : records_.data();
    // The pointer is stored as bytes in the header and stays valid until the next setPlan
    // reassigns records_.
    put<const uint8_t*>(header_, gps::kArrayOffset, array);
}

void GpsDataBlock::setNextIndex(int32_t index) {
    put<int32_t>(header_, gps::kNextIndexOffset, index);
}

}  // namespace simhost
