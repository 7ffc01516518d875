#pragma once
// A stand-in for the orvane module's resources: the committed voice samples
// registered under a module handle of their own, as the module's embedded
// resources are, with single samples replaceable or left out.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/resources.h"

namespace test_support {

class VoiceModule {
  public:
    // Reads `repo`/assets/orvane/resources.txt and the files it lists.
    explicit VoiceModule(const std::string& repo);
    ~VoiceModule();
    VoiceModule(const VoiceModule&) = delete;
    VoiceModule& operator=(const VoiceModule&) = delete;

    // Leaves resource `id` out, or gives it other bytes; call before install().
    void remove(int id) { bytes_.erase(id); }
    void replace(int id, std::vector<uint8_t> bytes) { bytes_[id] = std::move(bytes); }
    size_t count() const { return bytes_.size(); }

    // Registers the resources; the handle is valid until the object goes.
    platform::win32::ModuleHandle install();

  private:
    std::map<int, std::vector<uint8_t>> bytes_;
    std::vector<platform::win32::ResourceEntry> entries_;
    bool installed_ = false;
};

}  // namespace test_support
