#pragma once
// The calling thread's CPU time, for benches that split a run between
// threads or between variants measured in one loop. Header only.
#include <time.h>

namespace bench_support {

// This thread's CPU time in milliseconds.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace bench_support
