#pragma once
// The window pictures of a run: their names (lowercased panel section, the
// frame's time: "window00-0020.000.png"), and the clean-up that leaves the
// output folder holding exactly this run's pictures of this panel's windows.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace simhost {

std::string pictureName(std::string_view section, double time);

// True when `fileName` is a picture name of `section` at any time.
bool isPictureOf(std::string_view fileName, std::string_view section);

// Removes the regular files in `folder` named as pictures of `sections` that
// are not in `written` (file names): what an earlier run left. Other files
// stay. Throws HostError when one cannot be removed.
void removeStalePictures(const std::string& folder, const std::vector<std::string>& sections,
                         const std::set<std::string>& written);

}  // namespace simhost
