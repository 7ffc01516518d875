// The traffic step of the ND's compass.
#include "zentra/nd/nd_display.h"
#include "zentra/nd/traffic_drawing.h"

namespace zentra {

void NdDisplay::drawTraffic() {
    const TrafficPens pens{styles_, fonts_, format_, frame_.quality};
    zentra::drawTraffic(paintCanvas(), pens, settings_.traffic, traffic_,
                        {mode_ == NdMode::Plan, range_, compassScale_});
}

}  // namespace zentra
