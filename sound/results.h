#pragma once
// Result codes of the sound layer. Sound-device errors pass through as they are.
#include <cstdint>

namespace sound {

using Result = uint32_t;
inline constexpr Result kOk = 0;
inline constexpr Result kNoVirtualization = 0x0878000A;  // a success code
inline constexpr Result kNotInitialized = 0x800401F0;
inline constexpr Result kInvalidArg = 0x80070057;
inline constexpr Result kOutOfMemory = 0x8007000E;
inline constexpr Result kFail = 0x80004005;

inline bool succeeded(Result r) { return (r & 0x80000000u) == 0; }

}  // namespace sound
