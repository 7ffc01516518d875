// The traffic step of the ND's frame; it draws nothing yet.
#include "zentra/nd/nd_display.h"

namespace zentra {

void NdDisplay::drawTraffic() {}

}  // namespace zentra
