// Surfaces and the redraw decision: which surface a draw call paints, and
// the open and close events of the panel windows that show the gauge.
#include <cstdint>

#include "host/panels.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/frame/display_base.h"
#include "zentra/host_access/host_access.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

constexpr int kVirtualCockpitView = 2;

// The number the trace shows for a surface handle.
int hdcNumber(host::HDC hdc) {
    // The handle is cut to its low 32 bits to fit the %d trace fields.
    return static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hdc)));
}

bool wantsAlpha(const host::StaticImage* element) {
    return element != nullptr && (element->header.imageFlags & host::kImageUseAlpha) != 0;
}

int32_t viewMode() {
    host::PanelsTable* panels = hostPanels();
    // Without the host panel table or its calculator entry, the mode reads as 0, which is not the
    // virtual cockpit view.
    if (panels == nullptr || panels->executeCalculatorCode == nullptr) return 0;
    double f = 0.0;
    int32_t mode = 0;
    panels->executeCalculatorCode("(P:ACTIVE VIEW MODE, number)", &f, &mode, nullptr);
    return mode;
}

bool windowVisible(uint32_t ident) {
    host::PanelsTable* panels = hostPanels();
    // A missing table or function counts as not visible.
    return panels != nullptr && panels->isPanelWindowVisibleIdent != nullptr &&
           panels->isPanelWindowVisibleIdent(ident) != 0;
}

}  // namespace

void DisplayBase::takeHeader(host::GaugeHeader* header) {
    // Draw, open and close calls all refresh the header, surface element and HDC together, so the
    // three come from the same call.
    header_ = header;
    element_ = surfaceElement(header);
    hdc_ = element_ != nullptr ? element_->hdc : nullptr;
}

void DisplayBase::onPanelOpen(host::GaugeHeader* header) {
    lastPowered_ = isPowered();
    // Opening a window sets the power state directly to On or Off, with no fade.
    powerState_ = lastPowered_ ? PowerState::On : PowerState::Off;
    if (header != nullptr) takeHeader(header);
    trace("OPEN - HDC = %d\n", hdcNumber(hdc_));
    // When an open arrives before onUpdate has processed the previous one, that older HDC is
    // pushed onto the stack. processClose later pops it as the next open, so windows are reopened
    // in reverse order.
    if (openPending_) {
        trace("Open Event not processed yet -> Stacking HDC %d\n", hdcNumber(pendingHdc_));
        // A full stack keeps its entries; the older pending open is dropped.
        if (stackCount_ < kHdcStackSize) {
            hdcStack_[stackCount_++] = pendingHdc_;
            trace("Pushing HDC %d - Now %d elements in the stack\n", hdcNumber(pendingHdc_),
                  stackCount_);
        }
    }
    openPending_ = true;
    // Open and close share pendingHdc_, so the HDC of the later call is the one processed.
    pendingHdc_ = hdc_;
}

void DisplayBase::onPanelClose(host::GaugeHeader* header) {
    if (header != nullptr) takeHeader(header);
    trace("CLOSE - HDC = %d\n", hdcNumber(hdc_));
    closePending_ = true;
    pendingHdc_ = hdc_;
}

void DisplayBase::onKill() { killSeen_ = true; }

void DisplayBase::onUpdate() {
    trace("UPDATE :\n");
    // Open is handled before close, and only one event is handled per update; a pending close
    // waits for a later update.
    if (openPending_) {
        processOpen();
    } else if (closePending_) {
        processClose();
    }
}

void DisplayBase::processOpen() {
    // Contexts change: the render must not be using one.
    waitForRender();
    trace(" - Processing OPEN event (HDC = %d)\n", hdcNumber(pendingHdc_));
    bool found = false;
    // Every context other than the opened one is marked to be cleared at its next draw. The opened
    // context has its clear and its noRedraw reset, so it paints again.
    for (int i = 0; i < contextCount_; ++i) {
        SurfaceContext& c = *contexts_[i];
        if (c.hdc == pendingHdc_) {
            trace(" - Existing context #%d found\n", i);
            c.isVC = false;
            c.clearPending = false;
            c.noRedraw = false;
            found = true;
        } else {
            c.clearPending = true;
        }
    }
    if (!found) {
        trace(" - Creating context #%d: HDC = %d\n", contextCount_, hdcNumber(pendingHdc_));
        // A full table or a surface that cannot take graphics: no context;
        // the window's draw calls are then skipped.
        if (contextCount_ < kMaxContexts) {
            // The size comes from the element of the last header call, or zero when there is none.
            const int w = element_ != nullptr ? element_->imageWidth : 0;
            const int h = element_ != nullptr ? element_->imageHeight : 0;
            auto c =
                makeSurfaceContext(pendingHdc_, frame_.doubleBuffering, w, h, wantsAlpha(element_));
            if (c != nullptr) {
                c->isVC = false;
                // The new context becomes current.
                current_ = contextCount_;
                contexts_[contextCount_++] = std::move(c);
            }
        }
    }
    openPending_ = false;
}

void DisplayBase::processClose() {
    trace(" - Processing CLOSE event (HDC = %d)\n", hdcNumber(pendingHdc_));
    // The closed surface is marked for clearing. The other surfaces lose any pending clear and may
    // redraw again.
    for (int i = 0; i < contextCount_; ++i) {
        SurfaceContext& c = *contexts_[i];
        if (c.hdc == pendingHdc_) {
            trace(" - Existing context #%d closed\n", i);
            c.clearPending = true;
        } else {
            c.clearPending = false;
            c.noRedraw = false;
        }
    }
    closePending_ = false;
    host::HDC back = nullptr;
    // After a close, the most recently stacked HDC becomes a pending open, so the next update
    // reopens the window that was shown before. A null entry is not reopened.
    if (stackCount_ > 0) {
        back = hdcStack_[--stackCount_];
        trace("Pulling HDC %d from the stack, %d remaining\n", hdcNumber(back), stackCount_);
    } else {
        trace("Stack is empty\n");
    }
    if (back != nullptr) {
        trace(" - Pulling HDC %d from the stack\n", hdcNumber(back));
        openPending_ = true;
        pendingHdc_ = back;
    }
}

bool DisplayBase::windowMayPaint() {
    const SurfaceContext* c = currentContext();
    // A virtual-cockpit context paints only in that view. A 2D context paints when window ident 0
    // is visible, or else when a popup ident is configured and that window is visible.
    if (c->isVC) return viewMode() == kVirtualCockpitView;
    if (windowVisible(0)) return true;
    return popupWindowId_ != 0 && windowVisible(static_cast<uint32_t>(popupWindowId_));
}

bool DisplayBase::prepareRedraw(host::GaugeHeader* header) {
    if (header == nullptr) return false;
    takeHeader(header);
    // A draw with no surface or handle, or before settings were loaded, paints nothing.
    if (element_ == nullptr || hdc_ == nullptr) return false;
    if (!configured_) return false;
    surfaceWidth_ = element_->imageWidth;
    surfaceHeight_ = element_->imageHeight;
    trace("RE-DRAW HDC %d:\n", hdcNumber(hdc_));

    int found = -1;
    // Contexts are matched by HDC, and the first match wins.
    for (int i = 0; i < contextCount_; ++i) {
        if (contexts_[i]->hdc == hdc_) {
            found = i;
            break;
        }
    }
    if (found >= 0) {
        trace("- Existing context #%d found (%s)\n", found, contexts_[found]->isVC ? "VC" : "2D");
        current_ = found;
    } else {
        trace("- Creating context #%d\n", contextCount_);
        // Beyond the table, or without memory: this call draws nothing.
        if (contextCount_ >= kMaxContexts) return false;
        auto c = makeSurfaceContext(hdc_, frame_.doubleBuffering, surfaceWidth_, surfaceHeight_,
                                    wantsAlpha(element_));
        if (c == nullptr) return false;
        // After a kill, the next new context is set to 2D and the kill flag is consumed.
        if (killSeen_) {
            c->isVC = false;
            killSeen_ = false;
        }
        current_ = contextCount_;
        contexts_[contextCount_++] = std::move(c);
    }
    SurfaceContext* c = currentContext();
    // noRedraw is set once a surface has been cleared on close, and it is reset when that window
    // opens again.
    if (c->noRedraw) {
        trace("- Redrawing ignored (noRedraw)\n");
        return false;
    }
    if (!windowMayPaint()) {
        trace("- Redrawing inapropriate (2D/VC)\n");
        return false;
    }

    // A surface whose pixels changed size, or a buffering setting changed
    // by a reload, gets its graphics anew, so the picture fills it.
    const bool sizeChanged =
        c->screen == nullptr || c->screen->width() != surfaceWidth_ ||
        c->screen->height() != surfaceHeight_ ||
        (c->backBuffer != nullptr &&
         (c->backBuffer->width() != surfaceWidth_ || c->backBuffer->height() != surfaceHeight_));
    if (sizeChanged || c->buffered != frame_.doubleBuffering) {
        c->buffered = frame_.doubleBuffering;
        if (!c->build(surfaceWidth_, surfaceHeight_, wantsAlpha(element_))) return false;
    }
    // For this draw, the frame canvas is pointed at the current context's graphics and given the
    // configured rendering quality.
    canvas_.setGraphics(c->drawingGraphics());
    applyRenderingQuality(canvas_, frame_.quality, false);

    // Any size different from the last laid-out size, or a context never sized, forces a full
    // redraw. Alternating between two windows of different sizes therefore lays out again on each
    // switch.
    if (surfaceWidth_ != resizedWidth_ || surfaceHeight_ != resizedHeight_ || !c->sized) {
        trace("- Resizing from %d X %d to %d X %d\n", resizedWidth_, resizedHeight_, surfaceWidth_,
              surfaceHeight_);
        c->sized = true;
        resizedWidth_ = surfaceWidth_;
        resizedHeight_ = surfaceHeight_;
        fullRedraw_ = true;
    }
    if (frame_.ignoredRedraws != 0) {
        // With ignoredRedraws set to N, N calls in a row are skipped and the next one draws. With
        // N = 2, calls one and two return false and the third draws.
        if (skippedRedraws_++ < frame_.ignoredRedraws) return false;
    }
    skippedRedraws_ = 0;
    return true;
}

void DisplayBase::onDraw(host::GaugeHeader* header) {
    // This call may change the surface and the canvas a render is using.
    waitForRender();
    if (!prepareRedraw(header)) return;
    trace("Finally REDRAWING - Value of %s is %.2f\n", "Airspeed", IndicatedAirspeed());
    SurfaceContext* c = currentContext();
    // A surface marked for clearing is filled with opaque black once and taken off screen. It then
    // stays untouched until its window opens again.
    if (c->clearPending) {
        c->screen->clear(0xFF000000u);
        c->clearPending = false;
        c->noRedraw = true;
        element_->header.imageFlags &= ~host::kImageOnScreen;
        return;
    }
    // Painting happens only when sim time has moved since the last paint.
    const double now = SimTime();
    // Also a NaN on either side: a new step. Paused: the last picture stays.
    if (!(now == lastPaintTime_)) {
        lastPaintTime_ = now;
        paint();
    }
}

}  // namespace zentra
