/*
 * Checks how a packed configuration store is loaded. loadConfigurationStore validates the file,
 * writes its text to a temporary file with the same path but a .dll extension, passes that file to
 * the display loader and then deletes it. The fixture resets the store state before each test. Its
 * loader records what each display saw while the temporary file existed: the file name, whether it
 * existed, its text and the PFD SizeX value. A failure shows up as one recorded beep and a loader
 * that never ran. configurationStorePath and the empty-path reload both depend on the path kept
 * from earlier calls.
 */
#include "zentra/config/config_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/win32/beep.h"
#include "platform/win32/paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "zentra/config/config_reader.h"
#include "zentra/config/store_codec.h"

namespace fs = std::filesystem;
namespace pw = platform::win32;
using namespace zentra;

namespace {

using test_support::readFile;
using test_support::writeFile;

// The one beep every failed load must record. Tests compare the whole recorded vector, so an extra
// or a missing beep also fails.
const std::vector<pw::BeepRecord> kFailureBeep = {{440, 300}};

class Store : public ::testing::Test {
  protected:
    void SetUp() override {
        // The remembered store path is kept between calls, so it is cleared here along with the
        // recorded beeps. Without this, one test's successful load would let another test's
        // empty-path reload succeed.
        resetConfigurationStore();
        pw::clearRecordedBeeps();
        store = dir + "/F16.bin";
        // The temporary plain file is the store's path with its extension changed to .dll, in the
        // same folder.
        plain = dir + "/F16.dll";
    }

    // What a display would do: read its section from the file it is given.
    DisplayLoader loader() {
        // The callback runs only while the plain file exists, so it copies everything that is
        // checked after the file is deleted. A SizeX of -1 means the key was missing.
        return [this](const char* file) {
            seenFiles.push_back(file);
            plainExisted = fs::exists(file);
            seenText = readFile(file);
            seenSize = readInt(file, "PFD", "SizeX", -1);
        };
    }

    // folder must stay declared before dir. Members initialise in declaration order, and dir binds
    // a reference to folder's path.
    test_support::TempDir folder{"store"};
    const std::string& dir = folder.path();
    std::string store, plain;
    std::vector<std::string> seenFiles;
    std::string seenText;
    bool plainExisted = false;
    int seenSize = 0;
};

TEST_F(Store, LoadsEveryDisplayFromATemporaryPlainFile) {
    const std::string text = "[PFD]\r\nSizeX=640\r\n";
    writeFile(store, packStore(text));
    ASSERT_TRUE(loadConfigurationStore(store.c_str(), loader()));
    ASSERT_EQ(seenFiles.size(), 1u);
    EXPECT_EQ(seenFiles[0], plain);
    EXPECT_TRUE(plainExisted);
    EXPECT_EQ(seenText, text);  // the header and check bytes are not part of it
    EXPECT_EQ(seenSize, 640);
    EXPECT_FALSE(fs::exists(plain));  // deleted after the displays read it
    EXPECT_TRUE(fs::exists(store));
    EXPECT_TRUE(pw::recordedBeeps().empty());
    EXPECT_STREQ(configurationStorePath(), store.c_str());
}

TEST_F(Store, ReloadWithoutAPathUsesTheStoreAgain) {
    writeFile(store, packStore("[PFD]\nSizeX=601\n"));
    ASSERT_TRUE(loadConfigurationStore(store.c_str(), loader()));
    writeFile(store, packStore("[PFD]\nSizeX=602\n"));
    // An empty path reloads the remembered store and reads its current bytes, which is why 602
    // replaces 601.
    ASSERT_TRUE(loadConfigurationStore("", loader()));
    EXPECT_EQ(seenSize, 602);
    EXPECT_STREQ(configurationStorePath(), store.c_str());
    EXPECT_TRUE(pw::recordedBeeps().empty());
}

TEST_F(Store, RejectsBadStoresWithTheBeepAndLeavesDisplaysAlone) {
    std::vector<uint8_t> badCheck = packStore("[PFD]\nSizeX=601\n");
    badCheck.back() ^= 0x01;
    std::vector<uint8_t> garbage(kStoreMaxBytes);
    // Fills a full-size block with a fixed byte pattern. The in-place unscramble of a copy below
    // shows whether this pattern happens to pass the check.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919 + 13);
    std::vector<uint8_t> probe = garbage;
    if (unscrambleStore(probe.data(), probe.size()))
        garbage.back() ^= 0x01;  // never valid by chance
    // Four bad stores: empty, one byte, a flipped check byte and full-size noise. Each must fail
    // before any plain file is written or any display runs.
    const std::vector<std::vector<uint8_t>> stores = {
        {},
        {0x42},
        badCheck,
        garbage,
    };
    for (const auto& bytes : stores) {
        // Beeps are cleared per case, so each bad store must add exactly one beep.
        pw::clearRecordedBeeps();
        writeFile(store, bytes);
        EXPECT_FALSE(loadConfigurationStore(store.c_str(), loader())) << bytes.size();
        EXPECT_EQ(pw::recordedBeeps(), kFailureBeep) << bytes.size();
        EXPECT_FALSE(fs::exists(plain));
    }
    EXPECT_TRUE(seenFiles.empty());
}

TEST_F(Store, TwoBytesAreAnEmptyConfiguration) {
    const std::vector<uint8_t> bytes = packStore("");
    ASSERT_EQ(bytes.size(), 2u);
    writeFile(store, bytes);
    ASSERT_TRUE(loadConfigurationStore(store.c_str(), loader()));
    EXPECT_EQ(seenText, "");
    EXPECT_EQ(seenSize, -1);  // every key takes its default
}

TEST_F(Store, ReadsNoMoreThanTheLimit) {
    std::string text = "[PFD]\nSizeX=677\n";
    // Padding with ';' keeps the SizeX line intact and makes the text exactly kStoreMaxText long,
    // so its packed form is exactly kStoreMaxBytes.
    text.resize(kStoreMaxText, ';');
    std::vector<uint8_t> bytes = packStore(text);
    ASSERT_EQ(bytes.size(), kStoreMaxBytes);
    bytes.insert(bytes.end(), 5000, 0xAB);  // ignored: the check byte is at 40959
    writeFile(store, bytes);
    ASSERT_TRUE(loadConfigurationStore(store.c_str(), loader()));
    EXPECT_EQ(seenText.size(), kStoreMaxText);
    EXPECT_EQ(seenSize, 677);
}

TEST_F(Store, RefusesPathsItCannotHoldOrWouldOverwrite) {
    writeFile(store, packStore("[PFD]\nSizeX=605\n"));
    ASSERT_TRUE(loadConfigurationStore(store.c_str(), loader()));
    pw::clearRecordedBeeps();

    // The file name alone is kStorePathBufferSize characters, so the full path cannot fit.
    const std::string tooLong = dir + "/" + std::string(kStorePathBufferSize, 'a') + ".bin";
    EXPECT_FALSE(loadConfigurationStore(tooLong.c_str(), loader()));
    EXPECT_EQ(pw::recordedBeeps(), kFailureBeep);
    EXPECT_STREQ(configurationStorePath(), store.c_str());  // the last good path is kept

    // A store named like its own temporary file would be overwritten and deleted.
    const std::string dllStore = dir + "/Other.dll";
    writeFile(dllStore, packStore("[PFD]\nSizeX=605\n"));
    const std::string before = readFile(dllStore);
    EXPECT_FALSE(loadConfigurationStore(dllStore.c_str(), loader()));
    EXPECT_EQ(readFile(dllStore), before);
    // The count is still the one from the first load, so the loader never ran for either refused
    // path.
    EXPECT_EQ(seenFiles.size(), 1u);
}

TEST_F(Store, ReloadBeforeAnyLoadFails) {
    // With no earlier load there is no path to reload, and each refusal beeps once.
    EXPECT_FALSE(loadConfigurationStore("", loader()));
    EXPECT_FALSE(loadConfigurationStore(nullptr, loader()));
    EXPECT_EQ(pw::recordedBeeps().size(), 2u);
    EXPECT_TRUE(seenFiles.empty());
}

TEST_F(Store, FirstLoadUsesTheCurrentDirectoryOnce) {
    // The current directory is process-wide, so it is saved here and restored before the test
    // ends.
    char saved[4096];
    pw::getCurrentDirectory(sizeof saved, saved);
    fs::create_directory(dir + "/Calvera");
    writeFile(dir + "/Calvera/F16.bin", packStore("[PFD]\nSizeX=609\n"));
    ASSERT_TRUE(pw::setCurrentDirectory(dir.c_str()));
    EXPECT_TRUE(runFirstStoreLoad(loader()));
    EXPECT_FALSE(runFirstStoreLoad(loader()));  // once only
    pw::setCurrentDirectory(saved);
    EXPECT_EQ(seenSize, 609);
    EXPECT_EQ(seenFiles.size(), 1u);
    // The stored path is joined with backslashes, so it is compared as plain text rather than as a
    // filesystem path.
    EXPECT_EQ(std::string(configurationStorePath()), dir + "\\Calvera\\F16.bin");
    EXPECT_FALSE(fs::exists(dir + "/Calvera/F16.dll"));
}

TEST_F(Store, FailedFirstLoadIsNotRetriedButAReloadIs) {
    char saved[4096];
    pw::getCurrentDirectory(sizeof saved, saved);
    ASSERT_TRUE(pw::setCurrentDirectory(dir.c_str()));
    EXPECT_FALSE(runFirstStoreLoad(loader()));
    EXPECT_EQ(pw::recordedBeeps(), kFailureBeep);
    fs::create_directory(dir + "/Calvera");
    writeFile(dir + "/Calvera/F16.bin", packStore("[PFD]\nSizeX=603\n"));
    EXPECT_FALSE(runFirstStoreLoad(loader()));
    // The empty-path reload succeeds here, which shows the first load's path is kept even though
    // that attempt failed.
    EXPECT_TRUE(loadConfigurationStore("", loader()));
    pw::setCurrentDirectory(saved);
    EXPECT_EQ(seenSize, 603);
}

TEST(StoreCodec, PackedBytesFollowTheKeyAndCheckByte) {
    const std::vector<uint8_t> bytes = packStore("AB");
    ASSERT_EQ(bytes.size(), 4u);
    // Byte i of the packed file is the plain byte XOR storeKeyByte(i). The last plain byte is the
    // 8-bit sum of the header and the text, here the header plus 65 plus 66, wrapped into one
    // byte.
    EXPECT_EQ(bytes[0], kStoreHeaderByte ^ storeKeyByte(0));
    EXPECT_EQ(bytes[1], 'A' ^ storeKeyByte(1));
    EXPECT_EQ(bytes[2], 'B' ^ storeKeyByte(2));
    EXPECT_EQ(bytes[3], static_cast<uint8_t>(kStoreHeaderByte + 'A' + 'B') ^ storeKeyByte(3));
    std::vector<uint8_t> copy = bytes;
    ASSERT_TRUE(unscrambleStore(copy.data(), copy.size()));
    EXPECT_EQ(copy[1], 'A');
    EXPECT_EQ(storeKeyByte(30), storeKeyByte(0));
    EXPECT_FALSE(unscrambleStore(nullptr, 5));
}

}  // namespace
