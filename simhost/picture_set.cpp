/*
 * Names window pictures and recognizes those names again, so a run can clear out files an earlier
 * run left. pictureName builds the names that isPictureOf accepts. removeStalePictures tests every
 * file in the output folder against each section with isPictureOf and removes the matching ones
 * that this run did not write.
 */
#include "simhost/picture_set.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "simhost/host_error.h"
#include "simhost/text_words.h"

namespace simhost {
namespace {

bool allDigits(std::string_view s) {
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return !s.empty();
}

}  // namespace

std::string pictureName(std::string_view section, double time) {
    char t[32];
    // The "%08.3f" format pads the time to eight characters with three decimals. For example, 20.0
    // gives "0020.000", so names sort by time up to 9999.999 s. Longer times simply get more
    // digits, which isPictureOf still accepts.
    std::snprintf(t, sizeof t, "%08.3f", time);
    return lowerCase(section) + "-" + t + ".png";
}

bool isPictureOf(std::string_view fileName, std::string_view section) {
    // Only the section is lowercased; the file name is compared as it stands.
    const std::string head = lowerCase(section) + "-";
    constexpr std::string_view tail = ".png";
    if (fileName.size() < head.size() + tail.size() || fileName.substr(0, head.size()) != head ||
        fileName.substr(fileName.size() - tail.size()) != tail) {
        return false;
    }
    // The time: at least four digits, a point, three decimals.
    const std::string_view time =
        fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    const size_t point = time.find('.');
    return point != std::string_view::npos && point >= 4 && allDigits(time.substr(0, point)) &&
           time.size() - point - 1 == 3 && allDigits(time.substr(point + 1));
}

void removeStalePictures(const std::string& folder, const std::vector<std::string>& sections,
                         const std::set<std::string>& written) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> stale;
    // Stale files are gathered first and removed after the walk, so entries never vanish under the
    // iterator. A folder that cannot be listed gives an empty loop.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (written.count(name) || !e.is_regular_file(ec)) continue;
        for (const std::string& s : sections) {
            if (isPictureOf(name, s)) {
                stale.push_back(e.path());
                break;
            }
        }
    }
    for (const fs::path& p : stale) {
        // A false result with no error means the file was already gone; only a real error throws.
        if (!fs::remove(p, ec) && ec) {
            throw HostError(p.string(), 0, "cannot remove an earlier run's picture");
        }
    }
}

}  // namespace simhost
