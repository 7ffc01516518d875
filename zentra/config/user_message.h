#pragma once
// The ten fixed user messages a display shows: "UserMessage<n>Label" with,
// for a label that is not empty, its position and alignment.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "zentra/config/config_reader.h"

namespace zentra {

constexpr int kUserMessages = 10;
constexpr size_t kUserMessageLength = 49;

struct UserMessage {
    std::wstring label;  // empty: not shown
    ConfigPoint position{-1000, -1000};
    int32_t alignment = 2;
};

using UserMessages = std::array<UserMessage, kUserMessages>;

// Messages 1 to 10 in order; a longer label keeps its first 49 characters.
void readUserMessages(const char* file, const char* section, UserMessages& messages);

}  // namespace zentra
