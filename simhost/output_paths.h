#pragma once
// Every place a run writes to, checked before the first frame so that a run
// that cannot write its outputs writes none of them. Missing folders on the
// way to an output are created, for every output alike, once all checks
// passed.
#include <string>
#include <vector>

namespace simhost {

struct OutputPath {
    std::string path;
    std::string option;   // "--out", "--events", ...: named in the message
    bool folder = false;  // the pictures' folder; otherwise a file
};

// Throws HostError naming the option and path of the first output that
// cannot be written: a file that is a folder (or a folder that is a file),
// a folder on the way that is a file, a folder without write permission, an
// output that is also an input or another output. Writes nothing.
void checkOutputs(const std::vector<OutputPath>& outputs, const std::vector<std::string>& inputs);

// Creates the missing folders of every output; throws HostError when one
// cannot be made.
void makeOutputFolders(const std::vector<OutputPath>& outputs);

}  // namespace simhost
