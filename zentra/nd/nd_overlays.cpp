// The steps of the ND's frame that draw the navigation picture over the
// compass: bearing needles, flight plan, traffic, wind, ILS scales,
// information fields and user messages. Each is called where the frame puts
// it; they draw nothing yet.
#include "zentra/nd/nd_display.h"

namespace zentra {

void NdDisplay::drawTraffic() {}
void NdDisplay::drawFlightPlan(bool) {}
void NdDisplay::drawBearingNeedles() {}
void NdDisplay::drawWind() {}
void NdDisplay::drawIlsScales() {}
void NdDisplay::updateInfoFields() {}
void NdDisplay::drawInfoFields() {}
void NdDisplay::drawUserMessages() {}

}  // namespace zentra
