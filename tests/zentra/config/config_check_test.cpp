#include "zentra/config/config_check.h"

#include <gtest/gtest.h>

using namespace zentra;

namespace {

// The first value of a key in a text, or null: the override a check
// variant puts under the section header comes first.
const char* valueOf(const std::string& text, const std::string& key, std::string& value) {
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return nullptr;
    const size_t from = at + key.size() + 2;
    value = text.substr(from, text.find('\n', from) - from);
    return value.c_str();
}

// A loader of section S: Mode (A or B) always; Gate (a boolean) when Mode
// is B; OnlyB when Mode is B; Deep when Mode is B and Gate is YES.
std::vector<ConfigRead> readsOf(const std::string& text) {
    std::vector<ConfigRead> reads;
    std::string value;
    const auto read = [&](const char* key, ReaderKind kind, const char* accepted = "") {
        ConfigRead r;
        r.section = "S";
        r.key = key;
        r.kind = kind;
        r.found = valueOf(text, key, value) != nullptr;
        r.value = r.found ? value : "";
        r.accepted = accepted;
        reads.push_back(r);
        return r.value;
    };
    if (read("Mode", ReaderKind::Named, "A, B") != "B") return reads;
    read("OnlyB", ReaderKind::Int);
    if (read("Gate", ReaderKind::Bool) == "YES") read("Deep", ReaderKind::Int);
    return reads;
}

TEST(ConfigCheck, TellsKeysOtherSettingsReadFromSlipsOfTheKeyboard) {
    const std::string text = "[S]\nMode=A\nOnlyB=1\nDeep=2\nMdoe=B\n[Sx]\nk=1\n";
    const auto findings = checkConfiguration(text, readsOf(text), readsOf);
    std::vector<std::string> lines;
    for (const ConfigFinding& f : findings) lines.push_back(formatFinding(f));
    const std::vector<std::string> expected = {
        "3: [S] OnlyB: read only when Mode is B; line 2 sets \"A\"",
        "4: [S] Deep: read only when Mode is B and Gate is YES",
        "5: [S] Mdoe: no display reads this key; did you mean Mode?",
        "7: [Sx] k: no display reads section [Sx]; did you mean [S]?",
    };
    EXPECT_EQ(lines, expected);
    // Without a way to try other settings, a key is simply not read.
    const auto plain = checkConfiguration(text, readsOf(text));
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0].message, "no display reads this key");
}

TEST(ConfigCheck, NameDistanceCountsEditsAndSwapsWithoutRegardToCase) {
    const struct {
        const char* a;
        const char* b;
        size_t distance;
    } cases[] = {
        {"SkyColour", "SkyColor", 1},
        {"PDF", "PFD", 1},
        {"sizex", "SizeX", 0},
        {"", "abc", 3},
        {"ND", "PFD", 2},
        {"Visbile", "Visible", 1},
        {"kitten", "sitting", 3},
        {"abcd", "dcba", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
        EXPECT_EQ(nameDistance(c.b, c.a), c.distance) << c.b << " " << c.a;
    }
}

}  // namespace
