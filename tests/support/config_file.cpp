/*
 * Writes the given text as config.ini into a temporary folder that belongs to the object.
 */
#include "tests/support/config_file.h"

namespace test_support {

// Relies on dir_ being declared before path_, so the folder exists before the file is written into
// it.
ConfigFile::ConfigFile(std::string_view text) : path_(dir_.write("config.ini", text)) {}

}  // namespace test_support
