/*
 * Both loads pass the store the same callback, which has each registered display read the file.
 */
#include "zentra/module/configuration_load.h"

#include "zentra/config/config_store.h"
#include "zentra/frame/display_registry.h"

namespace zentra {

void runFirstConfigurationLoad() { runFirstStoreLoad(&loadSettingsIntoRegisteredDisplays); }

bool reloadConfiguration() {
    return loadConfigurationStore("", &loadSettingsIntoRegisteredDisplays);
}

}  // namespace zentra
