// A full configuration load: unscramble a 40 KB store, write and read back
// the temporary plain file, and read 600 keys through the typed readers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/win32/beep.h"
#include "tests/support/temp_dir.h"
#include "zentra/config/config_reader.h"
#include "zentra/config/config_store.h"
#include "zentra/config/named_values.h"
#include "zentra/config/store_codec.h"

namespace {

// Four sections of 150 keys each make the 600 keys that the "keys" counter reports as 4 *
// kKeysPerSection.
const char* const kSections[] = {"PFD", "ND", "EICAS", "Debug"};
constexpr int kKeysPerSection = 150;

// Each key's value form is chosen by k % 6, so every typed reader in readAllKeys gets a value of
// its own kind. For example, Key7 (7 % 6 = 1) gets AMBER for readColor, and Key12 (12 % 6 = 0)
// gets 36 for readInt.
std::string configurationText() {
    std::string text;
    for (const char* section : kSections) {
        text += std::string("[") + section + "]\n";
        for (int k = 0; k < kKeysPerSection; ++k) {
            const std::string key = "Key" + std::to_string(k);
            switch (k % 6) {
                case 0:
                    text += key + "=" + std::to_string(k * 3) + "\n";
                    break;
                case 1:
                    text += key + "=AMBER\n";
                    break;
                case 2:
                    text += key + "=100,200,300,400\n";
                    break;
                case 3:
                    text += key + "=12.5,40\n";
                    break;
                case 4:
                    text += key + "=DIAMOND\n";
                    break;
                default:
                    text += key + "=YES\n";
                    break;
            }
        }
    }
    // Comments fill the store to its size, as a documented configuration does.
    while (text.size() + 80 < zentra::kStoreMaxText) {
        // Each filler line is "; " plus 76 dashes plus a newline, 79 characters. The loop stops
        // while at least 80 characters are still free below kStoreMaxText, so the last line always
        // fits.
        text += "; " + std::string(76, '-') + "\n";
    }
    return text;
}

// The switch must keep the same k % 6 order as configurationText. Otherwise each reader parses a
// value written for another kind.
void readAllKeys(const char* file) {
    for (const char* section : kSections) {
        for (int k = 0; k < kKeysPerSection; ++k) {
            const std::string key = "Key" + std::to_string(k);
            switch (k % 6) {
                case 0:
                    benchmark::DoNotOptimize(zentra::readInt(file, section, key.c_str(), 0));
                    break;
                case 1:
                    benchmark::DoNotOptimize(
                        zentra::readColor(file, section, key.c_str(), "WHITE"));
                    break;
                case 2:
                    benchmark::DoNotOptimize(zentra::readBox(file, section, key.c_str(), ""));
                    break;
                case 3:
                    benchmark::DoNotOptimize(zentra::readPoint(file, section, key.c_str(), ""));
                    break;
                case 4:
                    benchmark::DoNotOptimize(zentra::readNamed(file, section, key.c_str(), 7,
                                                               zentra::kSymbolShapeNames, 0));
                    break;
                default:
                    benchmark::DoNotOptimize(zentra::readBool(file, section, key.c_str(), 0));
                    break;
            }
        }
    }
}

// The store is packed and written once, outside the loop, so each iteration times only
// loadConfigurationStore with readAllKeys as its callback. A failed load stops the run with an
// error instead of timing part of it.
void BM_FullConfigurationLoad(benchmark::State& state) {
    const test_support::TempDir dir("cfgbench");
    const std::vector<uint8_t> bytes = zentra::packStore(configurationText());
    const std::string store = dir.write("F16.bin", bytes);
    for (auto _ : state) {
        if (!zentra::loadConfigurationStore(store.c_str(), &readAllKeys)) {
            state.SkipWithError("load failed");
            break;
        }
    }
    // store_bytes is the packed size, not the size of the plain text.
    state.counters["store_bytes"] = static_cast<double>(bytes.size());
    state.counters["keys"] = 4 * kKeysPerSection;
}
BENCHMARK(BM_FullConfigurationLoad)->Unit(benchmark::kMillisecond);

// Reads the same keys from an already plain file, with no unpacking and no temporary file. Its
// time set beside BM_FullConfigurationLoad shows what the store itself costs.
void BM_ReadersOnly(benchmark::State& state) {
    const test_support::TempDir dir("cfgbench");
    const std::string plain = dir.write("F16.ini", configurationText());
    for (auto _ : state) readAllKeys(plain.c_str());
}
BENCHMARK(BM_ReadersOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
