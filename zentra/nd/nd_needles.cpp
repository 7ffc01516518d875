// The ND's bearing pointers, course pointer and deviation bar, drawn with
// the shared needle drawing in the compass frame.
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

// Copies the pointer shapes, head sizes, spacings and indicator sizes from the settings into
// needles_. drawBearingNeedles calls this only on a full redraw, so these values hold until the
// next one.
void NdDisplay::layoutNeedles() {
    NavNeedleSet& n = needles_;
    const auto& p = settings_.pointers;
    n.antiAlias = frame_.quality.antiAliasing;
    n.radius = geometry().radius;
    n.vor1HeadSize = p[kPointerVor1].headSize;
    n.vor2HeadSize = p[kPointerVor2].headSize;
    n.adfHeadSize = p[kPointerAdf].headSize;
    n.courseHeadSize = p[kPointerCourse].headSize;
    n.vor1Closed = p[kPointerVor1].closed;
    n.vor2Closed = p[kPointerVor2].closed;
    n.adfClosed = p[kPointerAdf].closed;
    n.courseClosed = p[kPointerCourse].closed;
    n.vor1Shape = p[kPointerVor1].shape;
    n.vor2Shape = p[kPointerVor2].shape;
    n.adfShape = p[kPointerAdf].shape;
    n.courseShape = p[kPointerCourse].shape;
    n.vor1Spacing = p[kPointerVor1].spacing;
    n.vor2Spacing = p[kPointerVor2].spacing;
    n.adfSpacing = p[kPointerAdf].spacing;
    n.spare = p[kPointerCourse].spacing;
    n.dotRadius = settings_.obiCircleSize;
    n.toFromSize = settings_.obiFromToSize;
    n.toFromLocation = settings_.obiFromToLocation;
    n.toFromTransparent = styles_.isTransparent(kNdToFromBackground);
}

void NdDisplay::drawBearingNeedles() {
    // The layout is refreshed before this frame's angles are set, so a full redraw draws the new
    // layout and the new angles together.
    if (fullRedraw_) layoutNeedles();
    NavNeedleSet& n = needles_;
    n.vor1Angle = float(Vor1Bearing());
    n.vor2Angle = float(Vor2Bearing());
    // The needles draw outside the rotated card, so the course is made relative to the heading
    // here. The bearings from the getters go in as they are.
    n.courseAngle = float(NavCourse(1) - Heading());
    n.adfAngle = float(AdfRelativeBearing());
    n.deviation = float(HsiCdiNeedle());
    n.toFrom = float(HsiToFromFlag());
    n.deviationBarVisible = NavFlag(1) != 0;
    // A bearing pointer shows only when three things hold: its switch from the shared block is on,
    // its receiver flag is set and an ident is received. The course pointer follows its switch
    // alone.
    n.vor1Visible = needlesVisible_[kPointerVor1] && NavFlag(1) != 0 && NavIdent(1)[0] != '\0';
    n.vor2Visible = needlesVisible_[kPointerVor2] && NavFlag(2) != 0 && NavIdent(2)[0] != '\0';
    n.courseVisible = needlesVisible_[kPointerCourse];
    n.adfVisible = needlesVisible_[kPointerAdf] && AdfSignal() != 0 && AdfIdent()[0] != '\0';
    n.dotPen = styles_.pen(kNdHeadingForeground);
    n.vor1Pen = styles_.pen(kNdVor1Needle);
    n.toFromBrush = styles_.brush(kNdToFromBackground);
    n.vor2Pen = styles_.pen(kNdVor2Needle);
    n.adfPen = styles_.pen(kNdAdfNeedle);
    // The course pointer takes the GPS needle colour while GPS drives the nav.
    n.coursePen = styles_.pen(GpsDrivesNav() != 0 ? kNdGpsNeedle : kNdCourseNeedle);
    n.deviationPen = styles_.pen(kNdDeviationBar);
    drawNavNeedles(paintCanvas(), n);
}

}  // namespace zentra
