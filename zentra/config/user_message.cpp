/*
 * Reads the numbered user messages into a fixed array, counting keys from 1, so index 0 reads
 * UserMessage1Label.
 */
#include "zentra/config/user_message.h"

#include <cstdio>

namespace zentra {

void readUserMessages(const char* file, const char* section, UserMessages& messages) {
    char key[64];
    for (int i = 0; i < kUserMessages; ++i) {
        UserMessage& m = messages[size_t(i)];
        std::snprintf(key, sizeof key, "UserMessage%dLabel", i + 1);
        m.label = readWideText(file, section, key, L"");
        if (m.label.size() > kUserMessageLength) m.label.resize(kUserMessageLength);
        // An empty label skips its position and alignment keys, so those fields keep whatever they
        // held before.
        if (m.label.empty()) continue;
        std::snprintf(key, sizeof key, "UserMessage%dPosition", i + 1);
        m.position = readPoint(file, section, key, "-1000,-1000");
        std::snprintf(key, sizeof key, "UserMessage%dAlignment", i + 1);
        m.alignment = readAlignment(file, section, key, 2);
    }
}

}  // namespace zentra
