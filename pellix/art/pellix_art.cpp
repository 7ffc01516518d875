// pellix's pictures: the probe (all black, so the host draws nothing of it)
// and the guarded toggle switch off and on, in two styles: the F16 switch
// with plain guard rails, the Mirage 2000 switch smaller with striped ones.
#include "tools/art/art_piece.h"
#include "tools/art/kit/toggle_switch.h"

namespace {

void drawProbe(cairo_t*, int, int) {}

void drawF16Off(cairo_t* cr, int w, int h) {
    art::drawGuardedToggle(cr, w, h, {false, "ON", "OFF", false});
}
void drawF16On(cairo_t* cr, int w, int h) {
    art::drawGuardedToggle(cr, w, h, {true, "ON", "OFF", false});
}
void drawMirageOff(cairo_t* cr, int w, int h) {
    art::drawGuardedToggle(cr, w, h, {false, "ON", "OFF", true});
}
void drawMirageOn(cairo_t* cr, int w, int h) {
    art::drawGuardedToggle(cr, w, h, {true, "ON", "OFF", true});
}

ART_PIECE(4352, "probe", 10, 10, 1, drawProbe);
ART_PIECE(4368, "f16_switch_off", 27, 47, 24, drawF16Off);
ART_PIECE(4369, "f16_switch_on", 27, 47, 24, drawF16On);
ART_PIECE(4384, "mirage_switch_off", 30, 34, 8, drawMirageOff);
ART_PIECE(4385, "mirage_switch_on", 30, 34, 8, drawMirageOn);

}  // namespace
