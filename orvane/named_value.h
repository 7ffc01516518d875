#pragma once
// A host named variable another module of the aircraft publishes: found by
// name, its id kept once found; looked up again while it is not found, so a
// variable published later still shows.
#include <cstdint>
#include <optional>

namespace orvane {

class NamedValue {
  public:
    explicit NamedValue(const char* name) : name_(name) {}
    // The id; negative when the host has no such variable.
    int32_t id();
    // The value; nothing when the variable is missing (id below 1) or its
    // value is not above 0, as the radar publishes no target.
    std::optional<double> targetValue();
    // The value read by id, nothing while the variable does not exist.
    std::optional<double> value();

  private:
    const char* name_;
    int32_t id_ = -1;
};

}  // namespace orvane
