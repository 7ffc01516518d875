/*
 * Builds a placed gauge from a module's prototype. The element tree is deep-copied so this
 * placement writes only into its own records, and each element is then placed in window pixels by
 * scaling from gauge units. Static images that ask for a device context get a pixel surface owned
 * by the host. owned_ and lists_ hold the copies and their null-ended lists for the instance's
 * whole life, because the header and every children pointer point into them. resize repeats the
 * placement but keeps each surface record, and takeSurfaces turns the surfaces into ARGB pictures.
 */
#include "simhost/gauge_instance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "simhost/host_error.h"

namespace simhost {
namespace {

// Limits that stop a malformed or unterminated tree, or an oversized surface or icon, instead of
// recursing, reading or allocating without bound.
constexpr int kMaxDepth = 16;
constexpr size_t kMaxListLength = 4096;
constexpr int kMaxSurfaceSide = 8192;
constexpr int kMaxPictures = 256;  // icon pictures looked up per icon

// Copies the whole record of type T, not just its header; the shared_ptr<void> in owned keeps the
// copy alive and deletes it as a T.
template <typename T>
host::ElementHeader* copyAs(const host::ElementHeader* src,
                            std::vector<std::shared_ptr<void>>& owned) {
    // Every element record starts with its ElementHeader (standard layout).
    auto copy = std::make_shared<T>(*reinterpret_cast<const T*>(src));
    owned.push_back(copy);
    return &copy->header;
}

// Rounds halves away from zero: 3 units at scale 1.5 give 4.5, placed as 5.
int scaled(int v, double s) { return static_cast<int>(std::lround(v * s)); }

}  // namespace

GaugeInstance::GaugeInstance(const host::GaugeHeader& proto, LoadedModule& module,
                             const GaugePlacement& placement, const std::string& panelFile,
                             size_t windowIndex, const std::string& windowSection,
                             ResourceBitmaps& bitmaps)
    : header_(proto),
      module_(&module),
      placement_(placement),
      panelFile_(panelFile),
      windowIndex_(windowIndex) {
    label_ = windowSection + "/" + placement.key + " " + placement.module + "!" + placement.gauge;
    // Cloned before placeElements, which reads and writes the copies; a null list stays null and
    // gives a gauge with no elements.
    header_.elementList = proto.elementList ? cloneList(proto.elementList, 0) : nullptr;
    // The copied header holds this instance's address, and copying the class is deleted so that
    // address stays right.
    header_.hostInstance = this;
    placeElements(bitmaps);
    header_.sizeX = width_;
    header_.sizeY = height_;
}

void GaugeInstance::fail(const std::string& problem) const {
    throw HostError(panelFile_, placement_.line,
                    "gauge " + placement_.module + "!" + placement_.gauge + ": " + problem);
}

host::ElementHeader* const* GaugeInstance::cloneList(host::ElementHeader* const* src, int depth) {
    // The top list is depth 0, so lists at depths 0 through 16 pass.
    if (depth > kMaxDepth) fail("element tree nested deeper than 16 levels");
    auto list = std::make_unique<std::vector<host::ElementHeader*>>();
    for (size_t i = 0; src[i]; ++i) {
        // At most 4096 entries may come before the null end; a 4097th non-null entry fails.
        if (i >= kMaxListLength) fail("element list without its null end");
        list->push_back(clone(src[i], depth));
    }
    // The null end is kept so that the copied list is walked just as the module's is.
    list->push_back(nullptr);
    lists_.push_back(std::move(list));
    // Each list lives on the heap behind a unique_ptr, so data() stays valid as lists_ grows.
    return lists_.back()->data();
}

// fail never returns, so copy is non-null after the switch.
host::ElementHeader* GaugeInstance::clone(const host::ElementHeader* src, int depth) {
    host::ElementHeader* copy = nullptr;
    switch (src->type) {
        case host::ElementType::StaticImage:
            copy = copyAs<host::StaticImage>(src, owned_);
            break;
        case host::ElementType::Needle:
            copy = copyAs<host::Needle>(src, owned_);
            break;
        case host::ElementType::Sprite:
            copy = copyAs<host::Sprite>(src, owned_);
            break;
        case host::ElementType::Slider:
            copy = copyAs<host::Slider>(src, owned_);
            break;
        case host::ElementType::MovingImage:
            copy = copyAs<host::MovingImage>(src, owned_);
            break;
        case host::ElementType::Icon:
            copy = copyAs<host::Icon>(src, owned_);
            break;
        case host::ElementType::String:
            copy = copyAs<host::StringField>(src, owned_);
            break;
        default:
            fail("element of unknown type " + std::to_string(static_cast<int>(src->type)));
    }
    // Children are cloned after their parent, so the copy's children point to this instance's list
    // and not the module's.
    if (src->children) copy->children = cloneList(src->children, depth + 1);
    return copy;
}

void GaugeInstance::placeElements(ResourceBitmaps& bitmaps) {
    // Depth-first order: parents are drawn before their children.
    std::vector<host::ElementHeader*> order;
    std::vector<int> depths;
    auto walk = [&](auto&& self, host::ElementHeader* const* list, int depth) -> void {
        if (!list) return;
        for (size_t i = 0; list[i]; ++i) {
            order.push_back(list[i]);
            depths.push_back(depth);
            self(self, list[i]->children, depth + 1);
        }
    };
    walk(walk, header_.elementList, 0);

    // Old slots are set aside so a surface whose StaticImage record matches can be reused below;
    // slots not reused are freed when oldSurfaces goes out of scope. Pointers into the old
    // elements_ and surfaces_ go stale.
    std::vector<std::unique_ptr<SurfaceSlot>> oldSurfaces = std::move(surfaces_);
    surfaces_.clear();
    elements_.clear();

    // Gauge units: the pixels of the background (first element's bitmap).
    const BitmapImage* background =
        order.empty() ? nullptr : bitmaps.get(module_->base, order[0]->resourceId);
    if (background) {
        unitsW_ = background->width;
        unitsH_ = background->height;
    } else if (placement_.w > 0 && placement_.h > 0) {
        unitsW_ = placement_.w;
        unitsH_ = placement_.h;
    } else {
        fail("no background bitmap to size it by: give its width and height");
    }
    // A width alone scales the height by the units' aspect: units of 200x100 at width 300 give
    // height scaled(100, 1.5) = 150. A height with no width is ignored.
    if (placement_.w > 0) {
        width_ = placement_.w;
        height_ = placement_.h > 0 ? placement_.h
                                   : std::max(1, scaled(unitsH_, double(width_) / unitsW_));
    } else {
        width_ = unitsW_;
        height_ = unitsH_;
    }
    scaleX_ = double(width_) / unitsW_;
    scaleY_ = double(height_) / unitsH_;

    for (size_t k = 0; k < order.size(); ++k) {
        host::ElementHeader* e = order[k];
        ElementState st;
        st.element = e;
        st.depth = depths[k];
        int ux = e->position.x, uy = e->position.y, uw = 0, uh = 0;
        // String fields are placed by their own box, every other element by its position and its
        // bitmap's size.
        if (e->type == host::ElementType::String) {
            auto* s = reinterpret_cast<host::StringField*>(e);
            ux = s->box.x, uy = s->box.y, uw = s->box.w, uh = s->box.h;
        } else {
            st.bitmap = bitmaps.get(module_->base, e->resourceId);
            if (st.bitmap) {
                uw = st.bitmap->width, uh = st.bitmap->height;
            } else {
                // With no bitmap, an element reaches from its position to the far edge of the
                // units, and is at least 1: position 50 in units of 200 gives width 150.
                uw = std::max(1, unitsW_ - ux), uh = std::max(1, unitsH_ - uy);
            }
        }
        resolveExtraBitmaps(st, bitmaps);
        st.x = scaled(ux, scaleX_), st.y = scaled(uy, scaleY_);
        // Kept to at least one pixel after scaling, so a small element at a small scale still has
        // a size.
        st.w = std::max(1, scaled(uw, scaleX_)), st.h = std::max(1, scaled(uh, scaleY_));
        if (e->type == host::ElementType::StaticImage) {
            auto* img = reinterpret_cast<host::StaticImage*>(e);
            // The static image's record gets its placed size; hdc is reset here and set again only
            // when a surface is made.
            img->imageWidth = st.w;
            img->imageHeight = st.h;
            img->hdc = nullptr;
            if (e->imageFlags & host::kImageCreateDibSection) {
                // Checked in scaled pixels, before anything is allocated.
                if (st.w > kMaxSurfaceSide || st.h > kMaxSurfaceSide) {
                    fail("drawing surface larger than 8192 pixels");
                }
                // A surface placed before keeps its record: the gauge knows it by it.
                std::unique_ptr<SurfaceSlot> slot;
                for (auto& old : oldSurfaces) {
                    // Matched by record address, which stays the same across resize because the
                    // element copies are not cloned again.
                    if (old && old->image == img) slot = std::move(old);
                }
                if (!slot) slot = std::make_unique<SurfaceSlot>();
                slot->image = img;
                // taken is cleared, so a picture of the old size never outlives a resize.
                slot->taken.clear();
                host::Surface& s = slot->surface;
                s.width = st.w;
                s.height = st.h;
                if (e->imageFlags & host::kImageUseAlpha) {
                    s.format = host::PixelFormat::Argb32;
                    s.stride = st.w * 4;
                } else {
                    s.format = host::PixelFormat::Rgb24;
                    // 24-bit rows are padded to a multiple of 4 bytes: width 10 needs 30 bytes, so
                    // the stride is 32.
                    s.stride = (st.w * 3 + 3) & ~3;
                }
                // The pixels start at zero, and the surface points into this vector, which is not
                // resized afterwards.
                slot->pixels.assign(static_cast<size_t>(s.stride) * st.h, 0);
                s.pixels = slot->pixels.data();
                img->hdc = &s;
                st.surface = slot.get();
                surfaces_.push_back(std::move(slot));
            }
        }
        elements_.push_back(st);
    }
}

void GaugeInstance::resolveExtraBitmaps(ElementState& st, ResourceBitmaps& bitmaps) {
    host::ElementHeader* e = st.element;
    const int id = e->resourceId;
    // Resource id 0 gets no mask and no pictures.
    if (id == 0) return;
    if (e->type == host::ElementType::Sprite || e->type == host::ElementType::MovingImage) {
        st.mask = bitmaps.get(module_->base, id + 1);
    } else if (e->type == host::ElementType::Icon) {
        // pictureCount is clamped to 0..256, so a negative count gives no pictures; each lookup is
        // stored as returned, null included.
        const int count =
            std::clamp(reinterpret_cast<host::Icon*>(e)->pictureCount, 0, kMaxPictures);
        for (int i = 0; i < count; ++i) st.pictures.push_back(bitmaps.get(module_->base, id + i));
    }
}

void GaugeInstance::resize(int width, int height, ResourceBitmaps& bitmaps) {
    // Both sizes are stored as given; a width of zero or less leaves the gauge at its units' size.
    placement_.w = width;
    placement_.h = height;
    placeElements(bitmaps);
    header_.sizeX = width_;
    header_.sizeY = height_;
}

void GaugeInstance::takeSurfaces(int64_t frame) {
    // Set on every call, even for a gauge with no surfaces.
    plotted_ = true;
    for (auto& slot : surfaces_) {
        uint32_t& flags = slot->image->header.imageFlags;
        // A surface that still carries the mark is skipped and keeps its last picture.
        if (flags & host::kImageOnScreen) continue;  // nothing new since the last take
        const host::Surface& s = slot->surface;
        slot->taken.resize(static_cast<size_t>(s.width) * s.height);
        for (int y = 0; y < s.height; ++y) {
            const uint8_t* row = s.pixels + static_cast<size_t>(y) * s.stride;
            uint32_t* out = slot->taken.data() + static_cast<size_t>(y) * s.width;
            if (s.format == host::PixelFormat::Argb32) {
                // ARGB32 rows are copied as they are, since their stride is exactly width * 4.
                std::memcpy(out, row, static_cast<size_t>(s.width) * 4);
            } else {
                for (int x = 0; x < s.width; ++x) {
                    // RGB24 bytes sit as B, G, R in memory; each pixel becomes an opaque
                    // 0xFFRRGGBB.
                    out[x] = 0xFF000000u | row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x];
                }
            }
        }
        // Marked again, so the next take skips this surface until the gauge clears the mark.
        flags |= host::kImageOnScreen;
        // Only the colour bits are tested and alpha is ignored; set once, at the first frame in
        // which any surface shows a non-black pixel.
        if (firstLitFrame_ < 0 && std::any_of(slot->taken.begin(), slot->taken.end(),
                                              [](uint32_t p) { return (p & 0xFFFFFFu) != 0; })) {
            firstLitFrame_ = frame;
        }
    }
}

}  // namespace simhost
