#pragma once
// What a program that runs simhost's loop with code of its own sees of the
// run (zentra-tool snapshot implements it; runSimhost calls it).
#include <cstdint>

namespace simhost {

class Simulator;

class FrameObserver {
  public:
    virtual ~FrameObserver() = default;
    // After each frame's gauge services; captured: the frame's pictures are taken.
    virtual void frame(const Simulator& sim, int64_t frame, bool captured) = 0;
    // After the run's own outputs are written; throws HostError when it cannot
    // write its own.
    virtual void finish() = 0;
};

}  // namespace simhost
