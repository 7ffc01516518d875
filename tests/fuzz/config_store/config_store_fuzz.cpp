// The input is taken as a store and as a plain configuration; the store
// loader and every reader run over it, and packing gives the text back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/profile_reader.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "zentra/config/config_check.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/config_reader.h"
#include "zentra/config/config_store.h"
#include "zentra/config/named_values.h"
#include "zentra/config/store_codec.h"

namespace {

const test_support::TempDir& folder() {
    static const test_support::TempDir dir("cfgfuzz");
    return dir;
}

// Every reader over every key the text holds, in every section.
void readEverything(const char* file) {
    const platform::win32::ProfileText profile =
        platform::win32::parseProfileText(test_support::readFile(file));
    double values[4];
    int flag = 0;
    for (const auto& e : profile.entries) {
        const char* s = e.section.c_str();
        const char* k = e.key.c_str();
        zentra::readInt(file, s, k, 1);
        zentra::readFloat(file, s, k, 1);
        zentra::readDouble(file, s, k, 1);
        zentra::readBool(file, s, k, 1);
        zentra::readChar(file, s, k, 'x');
        zentra::readText(file, s, k, "d");
        zentra::readWideText(file, s, k, L"d");
        zentra::readColor(file, s, k, "RED", &flag);
        zentra::readColorValue(file, s, k, 5);
        zentra::readAlignment(file, s, k, 1);
        zentra::readNamed(file, s, k, 7, zentra::kSymbolShapeNames, 0);
        zentra::readNumberList(file, s, k, values, 4);
        zentra::readPoint(file, s, k, "1,2");
        zentra::readBox(file, s, k, "1,2,3,4");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string store = folder().write("F16.bin", text);
    platform::win32::forgetProfileCache();
    zentra::loadConfigurationStore(store.c_str(), &readEverything);

    // The same bytes as a plain configuration, checked the way the tool does.
    const std::string plain = folder().write("plain.ini", text);
    platform::win32::forgetProfileCache();
    {
        zentra::ConfigReadLog log;
        readEverything(plain.c_str());
        zentra::checkConfiguration(std::string(text), log.reads());
    }

    // Packing and unscrambling give the text back.
    if (size <= zentra::kStoreMaxText) {
        std::vector<uint8_t> packed = zentra::packStore(text);
        if (!zentra::unscrambleStore(packed.data(), packed.size())) std::abort();
        if (std::string_view(reinterpret_cast<const char*>(packed.data()) + 1, packed.size() - 2) !=
            text) {
            std::abort();
        }
    }
    return 0;
}
