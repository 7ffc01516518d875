/*
 * Parses INI-style profile text into entries and problems, then indexes the unshadowed entries by
 * case-folded section and key. Each file's index is cached by path together with its stat
 * identity. getPrivateProfileString goes through profileOf (cache check, readWhole,
 * parseProfileText, indexOf) and then copies the found value or the default into the caller's
 * buffer. One mutex guards the shared cache. A file whose device, inode, size or times differ from
 * the cached identity is read again.
 */
#include "platform/win32/profile_reader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/win32/native_path.h"

namespace platform::win32 {
namespace {

// Newlines are absent here because lines are split on them before trimming.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Trims blanks within [from, to); when from >= to the result is empty.
std::string trim(const std::string& text, size_t from, size_t to) {
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

// Folds ASCII A-Z only; other bytes, including non-ASCII letters, must match exactly.
std::string folded(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Lookup form of one profile: the first section of each name, and in it the
// first value of each key.
using SectionIndex = std::unordered_map<std::string, std::string>;
using ProfileIndex = std::unordered_map<std::string, SectionIndex>;

// emplace keeps the first value for a key. Sections with no kept keys get no index entry, so
// lookups in them fall back to the default.
ProfileIndex indexOf(const ProfileText& text) {
    ProfileIndex index;
    for (const ProfileEntry& entry : text.entries) {
        if (entry.shadowed) continue;
        index[folded(entry.section)].emplace(folded(entry.key), entry.value);
    }
    return index;
}

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct CachedProfile {
    FileIdentity identity;
    std::shared_ptr<const ProfileIndex> index;
};

struct ProfileCache {
    std::mutex mutex;
    std::map<std::string, CachedProfile> files;
};

ProfileCache& cache() {
    // Allocated once and never deleted, like the beep log.
    static auto* profiles = new ProfileCache;
    return *profiles;
}

// Appends to text. Returns false if the file cannot be opened or a read error occurs; partial text
// may already have been appended.
bool readWhole(const std::string& path, std::string& text) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char buf[16384];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

// The parsed profile of a file, or null when it cannot be read.
std::shared_ptr<const ProfileIndex> profileOf(const char* file) {
    std::string path;
    struct stat st;
    // Directories and other non-regular files count as unreadable.
    if (!statNativePath(file, path, &st) || !S_ISREG(st.st_mode)) return nullptr;
    const FileIdentity identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    {
        std::lock_guard lock(cache().mutex);
        auto it = cache().files.find(path);
        if (it != cache().files.end() && it->second.identity == identity) return it->second.index;
    }
    // The lock is released while reading and parsing, so other lookups are not blocked. Two
    // threads may parse the same file, and the later store wins.
    std::string text;
    if (!readWhole(path, text)) return nullptr;
    auto index = std::make_shared<const ProfileIndex>(indexOf(parseProfileText(text)));
    std::lock_guard lock(cache().mutex);
    cache().files[path] = CachedProfile{identity, index};
    return index;
}

// The caller guarantees size >= 1. For example, length 10 and size 5 copy 4 characters, set out[4]
// to zero and return 4.
uint32_t copyOut(const char* text, size_t length, char* out, uint32_t size) {
    const size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
    return static_cast<uint32_t>(n);
}

}  // namespace

ProfileText parseProfileText(const std::string& text) {
    ProfileText result;
    std::map<std::string, bool> seenSections;  // folded name -> seen
    std::map<std::pair<std::string, std::string>, bool> seenKeys;
    std::string section;
    bool inSection = false;
    bool sectionShadowed = false;
    size_t pos = 0;
    // A UTF-8 byte order mark is not part of the first line.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    // The test pos <= size lets a final line without a terminator be read. After the last
    // terminator, pos equals size, which reads one empty line and then stops.
    for (int line = 1; pos <= text.size(); ++line) {
        // Lines end with LF, CRLF or a lone CR.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string content = trim(text, pos, end);
        // A CRLF counts as one line end. For "a\r\nb" the first line ends at 1 and the next starts
        // at 3.
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (content.empty() || content[0] == ';') continue;
        if (content[0] == '[') {
            const size_t close = content.find(']');
            if (close == std::string::npos) {
                result.problems.push_back({line, "section name not closed with ']'"});
            }
            // Text after ']' is ignored. An unclosed name runs to the end of the line but still
            // opens the section.
            section = trim(content, 1, close == std::string::npos ? content.size() : close);
            inSection = true;
            // A later section of the same name is never read: the first one wins.
            sectionShadowed = !seenSections.emplace(folded(section), true).second;
            continue;
        }
        const size_t equals = content.find('=');
        if (equals == std::string::npos) {
            result.problems.push_back({line, "line has no '='"});
            continue;
        }
        // Keys before the first section are reported as problems and not kept.
        if (!inSection) {
            result.problems.push_back({line, "key outside any section"});
            continue;
        }
        ProfileEntry entry;
        entry.section = section;
        entry.key = trim(content, 0, equals);
        entry.value = trim(content, equals + 1, content.size());
        entry.line = line;
        if (entry.key.empty()) {
            result.problems.push_back({line, "empty key name"});
            continue;
        }
        // The short-circuit skips recording keys of shadowed sections; any later same-named
        // section is shadowed too.
        entry.shadowed =
            sectionShadowed ||
            !seenKeys.emplace(std::make_pair(folded(section), folded(entry.key)), true).second;
        result.entries.push_back(std::move(entry));
    }
    return result;
}

uint32_t getPrivateProfileString(const char* section, const char* key, const char* defaultText,
                                 char* out, uint32_t size, const char* file) {
    // A buffer of size 0 cannot hold the terminating zero.
    if (out == nullptr || size == 0) return 0;
    if (defaultText == nullptr) defaultText = "";
    // A null section, key or file gives the default.
    if (section != nullptr && key != nullptr && file != nullptr) {
        if (auto profile = profileOf(file)) {
            // Names are trimmed and folded exactly as indexOf stored them.
            auto s = profile->find(folded(trim(section, 0, std::strlen(section))));
            if (s != profile->end()) {
                auto k = s->second.find(folded(trim(key, 0, std::strlen(key))));
                if (k != s->second.end()) {
                    return copyOut(k->second.data(), k->second.size(), out, size);
                }
            }
        }
    }
    return copyOut(defaultText, std::strlen(defaultText), out, size);
}

void forgetProfileCache() {
    std::lock_guard lock(cache().mutex);
    cache().files.clear();
}

}  // namespace platform::win32
